/*
 * Turns the frame's lists into GL draw calls. The quad painter uploads all quads of a list at
 * once, then draws batch by batch with a program made for that batch's textures. The mesh painter
 * keeps each mesh on the GPU from its first draw on and sends only bones, tints and projection per
 * call. Both set uniforms on the program in use, so a mesh run must start with `begin` again after
 * quads were drawn.
 */
#include "Engine/render/gl/Painters.h"

#include <fmt/core.h>
#include <glm/mat3x4.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <bit>

#include "Engine/render/MeshAsset.h"
#include "Engine/render/gl/Shaders.h"

namespace Engine::Gl {
namespace {

constexpr std::array<uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

// Sends the start of the range and one over its length: (10, 30) becomes (10, 0.05). An empty
// range, such as the default of `QuadPainter::draw`, sends 0 instead of dividing by zero. The
// program must be in use.
void setFog(const Program& program, Vec2 range) {
    glUniform2f(program.uniform("fog"), range.x, range.y > range.x ? 1 / (range.y - range.x) : 0);
}

void drawTriangles(size_t firstIndex, size_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
}

} // namespace

// Describes the vertices to the vertex array that `geometry`, built just before, left bound. Paint
// bytes are scaled to 0..1, while slot and page arrive as whole numbers.
QuadPainter::QuadPainter(TextureLookup lookup) : textureName(std::move(lookup)) {
    Geometry::attribute<Corner>(0, 3, GL_FLOAT, false, offsetof(Corner, position));
    Geometry::attribute<Corner>(1, 2, GL_FLOAT, false, offsetof(Corner, uv));
    Geometry::attribute<Corner>(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Corner, paint));
    Geometry::attribute<Corner>(3, 1, GL_UNSIGNED_BYTE, false, offsetof(Corner, slot));
    Geometry::attribute<Corner>(4, 1, GL_UNSIGNED_BYTE, false, offsetof(Corner, page));
}

void QuadPainter::draw(const QuadBatches& quads, const Mat4& projection, std::span<const float> layerOfPage,
                       Vec2 fogRange) {
    glBindVertexArray(geometry.array);
    // The vertex array does not restore this binding, and the fill below would otherwise go to
    // another buffer.
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    Geometry::fill(GL_ARRAY_BUFFER, quads.quads(), GL_STREAM_DRAW);
    growIndices(quads.quads().size());

    for (const QuadBatches::Batch& batch : quads.batches()) {
        const auto textures = std::span(batch.textures).first(batch.textureCount);
        // When no slot holds the atlas, `find` returns the end and this becomes `textureCount`,
        // which no slot in the loop below equals.
        const auto atlasSlot = static_cast<int>(std::ranges::find(textures, Texture::Atlas) - textures.begin());
        const Program& program = programFor(batch.textureCount, atlasSlot);
        program.use();
        glUniformMatrix4fv(program.uniform("projection"), 1, GL_FALSE, &projection[0][0]);
        setFog(program, fogRange);
        glUniform1fv(program.uniform("layerOfPage"), static_cast<GLsizei>(layerOfPage.size()), layerOfPage.data());
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            glBindTexture(slot == atlasSlot ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, textureName(textures[slot]));
        }
        drawTriangles(batch.firstQuad * QuadIndices.size(), batch.quadCount * QuadIndices.size());
    }
}

// Index data never depends on the quads, so it is rebuilt only when a list outgrows it, and in
// powers of two: 5 quads make room for 8, or 48 indices. Quad 1 gets 4, 5, 6, 4, 6, 7. The
// painter's vertex array must be bound, since it holds the index buffer.
void QuadPainter::growIndices(size_t quadCount) {
    if (quadCount <= indexedQuads) return;
    indexedQuads = std::bit_ceil(quadCount);
    std::vector<uint32_t> indices;
    for (uint32_t quad = 0; quad < indexedQuads; ++quad)
        for (uint32_t corner : QuadIndices) indices.push_back(quad * 4 + corner);
    Geometry::fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

const Program& QuadPainter::programFor(int textureCount, int atlasSlot) {
    std::optional<Program>& program = programs[textureCount][atlasSlot];
    if (!program) {
        // Sampler units are stored in the program, so setting them once is enough; the program
        // must be in use for that. Slot n reads unit n, as `draw` binds them.
        program.emplace(Shaders::quadVertex(), Shaders::quadFragment(textureCount, atlasSlot)).use();
        for (int slot = 0; slot < textureCount; ++slot)
            glUniform1i(program->uniform(fmt::format("texture{}", slot).c_str()), slot);
    }
    return *program;
}

MeshPainter::MeshPainter()
    : program(Shaders::meshVertex(), Shaders::meshFragment()),
      bonesUniform(program.uniform("bones")),
      projectionUniform(program.uniform("projection")),
      tintsUniform(program.uniform("tints")) {}

void MeshPainter::begin(const Atmosphere& atmosphere) const {
    program.use();
    setFog(program, atmosphere.fogRange);
    glUniform3fv(program.uniform("fogColor"), 1, &atmosphere.fogColor[0]);
}

void MeshPainter::draw(std::span<const MeshDraw> draws, std::span<const Mat4> frameBones, const Mat4& projection) {
    // One draw has all the bones of its mesh; copies of a rigid mesh have one bone each, which their instance picks.
    const MeshDraw& head = draws.front();
    // Each bone is sent as the first three rows of its matrix, 12 floats instead of 16; the fourth
    // row of an affine matrix is constant.
    std::array<glm::mat3x4, MeshData::MaxBones> rows;
    std::array<Color, MeshRun::MostDraws> tints;
    const auto boneCount = static_cast<int>(draws.size() > 1 ? draws.size() : head.mesh->boneBoxes.size());
    for (int i = 0; i < boneCount; ++i) {
        // Three copies with first bones 4, 9 and 2 fill rows 0 to 2 with just those; a single draw
        // of a three-bone mesh with first bone 7 takes bones 7, 8 and 9.
        const int bone = draws.size() > 1 ? draws[i].firstBone : head.firstBone + i;
        rows[i] = glm::mat3x4(glm::transpose(frameBones[bone]));
    }
    for (size_t i = 0; i < draws.size(); ++i) tints[i] = draws[i].tint;
    glUniformMatrix3x4fv(bonesUniform, boneCount, GL_FALSE, &rows[0][0][0]);
    glUniformMatrix4fv(projectionUniform, 1, GL_FALSE, &projection[0][0]);
    glUniform4fv(tintsUniform, static_cast<GLsizei>(draws.size()), &tints[0][0]);
    // Mirroring reverses the winding of triangles, and without this switch culling would remove
    // the wrong side.
    glFrontFace(head.mirrored ? GL_CCW : GL_CW);
    bind(*head.mesh);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(head.mesh->data.indices.size()), GL_UNSIGNED_INT,
                            nullptr, static_cast<GLsizei>(draws.size()));
}

void MeshPainter::bind(const MeshAsset& mesh) {
    // Meshes are known by address and uploaded once, so an asset must keep its address and its
    // data while this painter lives. A new entry's constructor leaves its buffers bound, which the
    // fills below need.
    const auto [entry, isNew] = uploaded.try_emplace(&mesh);
    glBindVertexArray(entry->second.array);
    if (!isNew) return;

    using Vertex = MeshData::Vertex;
    Geometry::fill<Vertex>(GL_ARRAY_BUFFER, mesh.data.vertices, GL_STATIC_DRAW);
    Geometry::fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, mesh.data.indices, GL_STATIC_DRAW);
    Geometry::attribute<Vertex>(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
    Geometry::attribute<Vertex>(1, 3, GL_FLOAT, false, offsetof(Vertex, normal));
    Geometry::attribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    // Through this call the integer reaches the shader converted to a float.
    Geometry::attribute<Vertex>(3, 1, GL_UNSIGNED_INT, false, offsetof(Vertex, bone));
}

} // namespace Engine::Gl
