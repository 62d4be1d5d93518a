/*
 * Creates the GL objects that the painters and the backend draw with, and turns a refused shader,
 * program or framebuffer into an exception. The constructors work through GL's current bindings,
 * so the order of their calls matters, and some leave their object bound for the caller to go on
 * with. A multisampled target is drawn through `begin` and then copied to its texture by `end`.
 */
#include "Engine/render/gl/Objects.h"

#include <array>
#include <stdexcept>

namespace Engine::Gl {
namespace {

constexpr int Samples = 4;
using Message = std::array<char, 512>;

void attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // Only marks the shader for deletion: the program it is attached to keeps it alive. The log
    // has to be read before this.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("The graphics driver refused a shader: ") + message.data());
}

// Attaches to whichever framebuffer is bound at the time. Zero samples means plain storage.
void attachBuffer(GLenum attachment, GLuint buffer, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

Texture2D::Texture2D(Vec2i size, GLenum format, int levels) {
    glBindTexture(GL_TEXTURE_2D, *this);
    // This storage is immutable: another size or level count takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

TextureArray::TextureArray(Vec2i size, int layers, GLenum format, int levels) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, *this);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, format, size.x, size.y, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name(glCreateProgram()) {
    attachShader(name, GL_VERTEX_SHADER, vertexSource);
    attachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    Message message{};
    glGetProgramInfoLog(name, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("The graphics driver refused a program: ") + message.data());
}

// The vertex array comes first because it records the index buffer bound after it. It does not
// record the `GL_ARRAY_BUFFER` binding, so whoever refills the vertices later must bind that
// buffer again.
Geometry::Geometry() {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

Target::Target(Vec2i pixels, Depth depth)
    : size(pixels), texture(pixels, GL_RGBA8), multisampled(depth == Depth::Multisampled) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampled);
        attachBuffer(GL_COLOR_ATTACHMENT0, colorSamples, GL_RGBA8, size, Samples);
    }
    // Goes to the framebuffer bound last, which is `sampled` for a multisampled target and
    // `resolved` otherwise. Its sample count must equal that of the colour buffer, or the
    // framebuffer is incomplete.
    if (depth != Depth::None)
        attachBuffer(GL_DEPTH_ATTACHMENT, depthBuffer, GL_DEPTH_COMPONENT24, size, multisampled ? Samples : 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot draw a picture of this size");
}

void Target::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? sampled : resolved);
    glViewport(0, 0, size.x, size.y);
}

// Relies on `begin` having left `sampled` bound for reading, so no other framebuffer may be bound
// in between. Only colour is copied, and afterwards `resolved` stays bound for drawing.
void Target::end() const {
    if (!multisampled) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Engine::Gl
