/*
 * Turns a mesh into a flat byte string and back. Writer and Reader must go through the same fields
 * in the same order, since the bytes carry no field names; lists are a 32-bit count followed by
 * the raw items. Reading checks lengths as it goes and then the references between indices,
 * vertices and bones.
 */
#include "Engine/core/MeshData.h"

#include <algorithm>
#include <cstring>

#include "Engine/core/Markup.h"

namespace Engine {
namespace {

constexpr uint32_t Signature = 0x3148534d; // "MSH1"

class Writer {
public:
    // Copies the item's memory as it is, so `T` must be trivially copyable, and a change to its
    // layout changes the format.
    template <class T>
    void value(const T& item) {
        bytes.append(reinterpret_cast<const char*>(&item), sizeof item);
    }
    template <class List>
    void list(const List& items) {
        value(static_cast<uint32_t>(items.size()));
        for (const auto& item : items) value(item);
    }

    std::string bytes;
};

void require(bool sound) {
    if (!sound) throw ContentError("the mesh is damaged");
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    template <class T>
    T value() {
        T item;
        // Copied rather than cast, because an item may start at an unaligned address after a bone
        // name of odd length.
        std::memcpy(&item, take(sizeof item), sizeof item);
        return item;
    }
    template <class List>
    List list() {
        const size_t count = value<uint32_t>(), length = count * sizeof(typename List::value_type);
        // Taken before the list is allocated, so a huge count in a short file fails here instead
        // of reserving memory.
        const char* from = take(length);
        List items(count, typename List::value_type{});
        // An empty vector may have a null `data()`, which memcpy must not be given.
        if (length > 0) std::memcpy(items.data(), from, length);
        return items;
    }

private:
    const char* take(size_t length) {
        require(length <= rest.size());
        const char* start = rest.data();
        rest.remove_prefix(length);
        return start;
    }

    std::string_view rest;
};

} // namespace

std::string MeshData::serialize() const {
    Writer out;
    out.value(Signature);
    out.value(boundsMin);
    out.value(boundsMax);
    out.list(vertices);
    out.list(indices);
    out.value(static_cast<uint32_t>(bones.size()));
    for (const std::string& bone : bones) out.list(bone);
    return std::move(out.bytes);
}

MeshData MeshData::deserialize(std::string_view bytes) {
    Reader in(bytes);
    require(in.value<uint32_t>() == Signature);
    MeshData mesh;
    mesh.boundsMin = in.value<Vec3>();
    mesh.boundsMax = in.value<Vec3>();
    mesh.vertices = in.list<std::vector<Vertex>>();
    mesh.indices = in.list<std::vector<uint32_t>>();
    const size_t boneCount = in.value<uint32_t>();
    require(boneCount <= MaxBones && mesh.indices.size() % 3 == 0);
    for (size_t i = 0; i < boneCount; ++i) mesh.bones.push_back(in.list<std::string>());
    for (const uint32_t index : mesh.indices) require(index < mesh.vertices.size());
    // Without bones the limit is 1, so every vertex must then name bone 0.
    for (const Vertex& vertex : mesh.vertices) require(vertex.bone < std::max<size_t>(boneCount, 1));
    return mesh;
}

} // namespace Engine
