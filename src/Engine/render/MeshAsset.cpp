/*
 * Loads meshes by path, measures a box per bone and keeps the results in a cache that never drops
 * an entry, so the pointers it gives out stay valid.
 */
#include "Engine/render/MeshAsset.h"

#include <map>
#include <memory>

#include "Engine/core/Log.h"
#include "Engine/platform/Files.h"

namespace Engine {
namespace {

std::filesystem::path fileOf(std::string_view path) {
    return Files::shippedFolder() / fmt::format("meshes/{}.mesh", path);
}

std::unique_ptr<MeshAsset> read(std::string_view path) {
    try {
        // The constructor runs inside the try as well, so a vertex whose bone number is out of
        // range also ends as a logged error and null.
        return std::make_unique<MeshAsset>(MeshData::deserialize(Files::read(fileOf(path)).value_or("")));
    } catch (const std::exception& e) {
        Log::error("Cannot read the mesh \"{}\": {}", path, e.what());
        return nullptr;
    }
}

} // namespace

MeshAsset::MeshAsset(MeshData source) : data(std::move(source)), boneBoxes(std::max<size_t>(data.bones.size(), 1)) {
    for (const MeshData::Vertex& vertex : data.vertices) {
        std::optional<Box>& box = boneBoxes.at(vertex.bone);
        const Vec3 min = box ? glm::min(box->center - box->half, vertex.position) : vertex.position;
        const Vec3 max = box ? glm::max(box->center + box->half, vertex.position) : vertex.position;
        // Vertices at x 1 and 3 give centre 2 and half 1; another at 5 widens that to centre 3 and
        // half 2.
        box = {(min + max) * 0.5f, (max - min) * 0.5f};
    }
}

const MeshAsset* MeshAsset::get(std::string_view path) {
    static std::map<std::string, std::unique_ptr<MeshAsset>, std::less<>> cache;
    auto found = cache.find(path);
    // A null result is stored too, so a failed mesh is read and logged once, however often it is
    // asked for.
    if (found == cache.end()) found = cache.emplace(path, read(path)).first;
    return found->second.get();
}

bool MeshAsset::exists(std::string_view path) { return std::filesystem::is_regular_file(fileOf(path)); }

} // namespace Engine
