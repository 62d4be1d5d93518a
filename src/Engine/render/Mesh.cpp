/*
 * Ties a mesh asset to scene nodes and hands the draw list one world matrix per bone. A new path
 * or a new attachment only drops the asset pointer; the next draw then binds again, so bones are
 * looked up from the current owner.
 */
#include "Engine/render/Mesh.h"

#include "Engine/core/Log.h"
#include "Engine/core/Markup.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/MeshAsset.h"
#include "Engine/scene/Node.h"

namespace Engine {

void Mesh::setMesh(std::string_view path) {
    const bool found = MeshAsset::exists(path);
    if (!found) Log::error("No mesh \"{}\"", path);
    meshPath = found ? path : "";
    asset = nullptr;
}

// A copy must follow its own bones, not the original's.
void Mesh::onAttach() { asset = nullptr; }

void Mesh::load(const Element& element) {
    if (const std::string path = element.string("mesh"); !path.empty()) {
        if (!MeshAsset::exists(path)) element.fail(fmt::format("no mesh \"{}\"", path));
        meshPath = path;
    }
    tint = element.color("tint", tint);
}

void Mesh::draw(DrawList& list) {
    if (!asset && !meshPath.empty()) bind();
    if (!asset || tint.a <= 0) return;

    std::array<Mat4, MeshData::MaxBones> matrices;
    for (size_t i = 0; i < bones.size(); ++i) {
        const Node* bone = bones[i].ptr();
        // A lost or hidden bone gets a zero matrix, which collapses its vertices to a point, while
        // the other matrices keep their indices.
        matrices[i] = bone && bone->isShown() ? bone->worldMatrix() : Mat4(0);
    }
    list.mesh(*asset, {matrices.data(), bones.size()}, tint);
}

void Mesh::bind() {
    asset = MeshAsset::get(meshPath);
    bones.clear();
    if (!asset) return;
    for (const std::string& name : asset->data.bones) {
        bones.push_back(owner().search(name));
        // The empty reference stays in the list, so later bones still match the bone numbers in
        // the vertices.
        if (!bones.back()) Log::error("{} lacks the bone \"{}\" of the mesh \"{}\"", owner().path(), name, meshPath);
    }
    if (bones.empty()) bones.push_back(node());
}

} // namespace Engine
