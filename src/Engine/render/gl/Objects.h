// Thin owners of GL objects. They must be made and destroyed while the context is current.
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>

#include "Engine/core/Math.h"

namespace Engine::Gl {

/// One name from a `glGen...` function.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name); }
    Name(const Name&) = delete;
    ~Name() { Delete(1, &name); }
    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Filtered, clamped at its edges, and left bound.
class Texture2D : public Name<glGenTextures, glDeleteTextures> {
public:
    Texture2D(Vec2i size, GLenum format, int levels = 1);
};

/// Layers of one size, filtered and clamped like `Texture2D`, and left bound.
class TextureArray : public Name<glGenTextures, glDeleteTextures> {
public:
    TextureArray(Vec2i size, int layers, GLenum format, int levels);
};

class Program {
public:
    /// Throws with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void use() const { glUseProgram(name); }
    GLint uniform(const char* uniformName) const { return glGetUniformLocation(name, uniformName); }

private:
    GLuint name;
};

/// Vertices and 32-bit indices in a vertex array, which is left bound for `attribute`.
struct Geometry {
    Geometry();

    template <class Vertex>
    static void attribute(GLuint location, int components, GLenum type, bool normalized, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, type, normalized, sizeof(Vertex), reinterpret_cast<void*>(offset));
    }
    template <class Item>
    static void fill(GLenum target, std::span<const Item> items, GLenum usage) {
        glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
    }

    VertexArray array;
    Buffer vertices;
    Buffer indices;
};

/// A texture to draw into.
class Target {
public:
    enum class Depth { None, Plain, Multisampled };
    Target(Vec2i pixels, Depth depth);

    /// Binds it and sets the viewport.
    void begin() const;
    /// Makes what was drawn readable in `texture`.
    void end() const;

    const Vec2i size;
    const Texture2D texture;

private:
    const bool multisampled;
    Framebuffer resolved, sampled;
    Renderbuffer depthBuffer, colorSamples;
};

} // namespace Engine::Gl
