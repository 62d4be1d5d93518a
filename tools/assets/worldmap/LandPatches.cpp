/*
 * Scenery is grouped by the square each thing stands on, and a group's meshes can then be baked
 * into one; the ground is instead divided triangle by triangle. Both groupings use an ordered map
 * keyed by square, so the same input gives its patches in the same order.
 */
#include "assets/worldmap/LandPatches.h"

#include <fmt/core.h>

#include <cmath>
#include <map>
#include <unordered_map>

namespace Assets {

using Engine::MeshData;

namespace {

using Square = std::pair<int, int>;

// Rounds down rather than towards zero: with a side of 16, x = -1 falls in square -1 and x = 1 in
// square 0, where a plain cast would put both in 0. Z comes first because pairs are compared by
// their first member.
Square squareOf(Vec3 point, float side) {
    const Vec3 at = point / side;
    return {static_cast<int>(std::floor(at.z)), static_cast<int>(std::floor(at.x))};
}

void include(MeshData& mesh, const MeshData::Vertex& vertex) {
    // The first vertex sets both bounds, so that their initial values do not count.
    if (mesh.vertices.empty()) mesh.boundsMin = mesh.boundsMax = vertex.position;
    mesh.boundsMin = glm::min(mesh.boundsMin, vertex.position);
    mesh.boundsMax = glm::max(mesh.boundsMax, vertex.position);
    mesh.vertices.push_back(vertex);
}

} // namespace

std::vector<std::vector<size_t>> sceneryPatches(const std::vector<Placement>& scenery) {
    std::map<Square, std::vector<size_t>> squares;
    // A thing belongs to the square of its position alone, so its mesh may reach over the edge.
    for (size_t i = 0; i < scenery.size(); ++i) squares[squareOf(scenery[i].pos, SceneryPatchSide)].push_back(i);
    std::vector<std::vector<size_t>> patches;
    for (auto& [square, things] : squares) patches.push_back(std::move(things));
    return patches;
}

MeshData mergeScenery(const std::vector<Placement>& things,
                      const std::function<const MeshData&(const std::string&)>& meshOf) {
    MeshData merged;
    for (const Placement& thing : things) {
        const MeshData& mesh = meshOf(thing.mesh);
        if (!mesh.bones.empty())
            throw Engine::ContentError(
                fmt::format("the scenery \"{}\" has bones, which a section cannot move", thing.mesh));
        const Engine::Mat4 placed = Engine::compose(thing.pos, {0, thing.yaw, 0}, Vec3(thing.scale));
        // Normals take only the turn, which keeps their length. That is enough because the scale
        // is the same along every axis.
        const glm::mat3 turned(Engine::compose(Vec3(0), {0, thing.yaw, 0}, Vec3(1)));
        // Taken before this thing's vertices are added: if 24 are already there, its index 3
        // becomes 27.
        const auto first = static_cast<uint32_t>(merged.vertices.size());
        for (MeshData::Vertex vertex : mesh.vertices) {
            vertex.position = Engine::transformPoint(placed, vertex.position);
            vertex.normal = turned * vertex.normal;
            include(merged, vertex);
        }
        for (const uint32_t index : mesh.indices) merged.indices.push_back(first + index);
    }
    return merged;
}

std::vector<MeshData> cutIntoPatches(const MeshData& mesh) {
    struct Piece {
        MeshData mesh;
        /// Where each corner of the whole went in this piece.
        std::unordered_map<uint32_t, uint32_t> corners;
    };
    std::map<Square, Piece> squares;
    // The layers of the ground lie one over another, each later one on top: drawn top first, each hides what lies
    // under it from the depth test before that is ever shaded.
    for (size_t i = mesh.indices.size() / 3; i-- > 0;) {
        const uint32_t* triangle = &mesh.indices[i * 3];
        // A triangle goes whole to the square that holds its middle. Nothing is split, so a piece
        // may reach past its square.
        const Vec3 middle = (mesh.vertices[triangle[0]].position + mesh.vertices[triangle[1]].position +
                             mesh.vertices[triangle[2]].position) /
                            3.0f;
        Piece& piece = squares[squareOf(middle, GroundPatchSide)];
        for (int corner = 0; corner < 3; ++corner) {
            // Corners shared within a square are stored once, while each square has its own copy.
            // Of the triangles 0 1 2 and 0 2 3 in one square, the second goes first and numbers
            // its corners 0 1 2; the other then adds only corner 1, as number 3, and becomes 0 3
            // 1.
            const auto [at, isNew] =
                piece.corners.try_emplace(triangle[corner], static_cast<uint32_t>(piece.mesh.vertices.size()));
            if (isNew) include(piece.mesh, mesh.vertices[triangle[corner]]);
            piece.mesh.indices.push_back(at->second);
        }
    }
    std::vector<MeshData> pieces;
    for (auto& [square, piece] : squares) pieces.push_back(std::move(piece.mesh));
    return pieces;
}

} // namespace Assets
