/*
 * Merges the parts of a model into one indexed mesh with a colour at each vertex, darkened where
 * little sky reaches it. All parts must be added before the darkening, since any of them may shade
 * any other, and colours become bytes only at the end. Each vertex is kept both in its bone's
 * space, for the mesh, and in model space, for shading and bounds.
 */
#include "assets/models/MeshOutput.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "assets/bake/Exposure.h"
#include "assets/models/Model.h"
#include "assets/pictures/Picture.h"

namespace Assets {
namespace {

class MeshBuilder {
public:
    void add(const Part& part) {
        const Solid atRest = part.solid.transformed(part.toModel), onBone = part.solid.transformed(part.toBone);
        // Comes before the test for visibility, so a hidden part can still cast shadow.
        if (part.finish.castsShadow) casters.append(atRest);
        if (!part.finish.visible) return;

        constexpr uint32_t Unused = UINT32_MAX;
        const uint32_t bone = boneIndex(part.bone);
        // Maps each point of this part to its vertex in the mesh. A point is copied when a
        // triangle first uses it, so shared points stay shared and unused ones are left out.
        std::vector<uint32_t> shipped(onBone.points.size(), Unused);
        for (const Triangle triangle : onBone.triangles)
            for (const uint32_t i : {triangle.x, triangle.y, triangle.z}) {
                if (shipped[i] == Unused) {
                    shipped[i] = mesh.vertices.size();
                    mesh.vertices.push_back({onBone.points[i].position, onBone.points[i].normal, {}, bone});
                    // The pattern was laid out in the shape's own space, so it takes the point as
                    // it was before any placement.
                    colors.push_back(colorOf(part, part.solid.points[i]));
                    restPoints.push_back(atRest.points[i]);
                    bounds.include(atRest.points[i].position);
                }
                mesh.indices.push_back(shipped[i]);
            }
    }

    void darkenCreases(float strength) {
        constexpr float TexelsAcross = 700;
        // The last argument grows with the model: bounds with a diagonal of 7 units give 0.01.
        const auto open =
            exposure(casters, restPoints, skyDirections(Mat4(1)), glm::length(bounds.size()) / TexelsAcross);
        // At strength 0.5 an exposure of 0.4 counts as 0.7. The factor of 1 leaves the gloss
        // alone.
        for (size_t i = 0; i < colors.size(); ++i)
            colors[i] *= Vec4(occlusionTint(glm::mix(1.0f, open[i], strength)), 1);
    }

    MeshData finish() {
        for (size_t i = 0; i < colors.size(); ++i) {
            const Pixel bytes = toPixel(colors[i]);
            mesh.vertices[i].color = {bytes.r, bytes.g, bytes.b, bytes.a};
        }
        // If no visible part follows a bone, the only name is the empty one, and the mesh ships
        // without bones. An empty name among others stays, for `buildMesh` to reject.
        if (mesh.bones == std::vector<std::string>{""}) mesh.bones.clear();
        mesh.boundsMin = bounds.min;
        mesh.boundsMax = bounds.max;
        return std::move(mesh);
    }

private:
    /// The fourth component is gloss.
    static Vec4 colorOf(const Part& part, const SurfacePoint& point) {
        // Only a fade is sampled at each vertex; other patterns give their plain colour.
        const Color color = part.paint.kind == Pattern::Kind::Fade ? part.paint.at(point) : part.paint.color;
        return {Vec3(color), part.finish.gloss};
    }

    // Bones are numbered in the order in which visible parts first use them.
    uint32_t boneIndex(const std::string& name) {
        const size_t index = std::ranges::find(mesh.bones, name) - mesh.bones.begin();
        if (index == mesh.bones.size()) mesh.bones.push_back(name);
        return index;
    }

    MeshData mesh;
    /// One for each vertex.
    std::vector<Vec4> colors;
    // In model space, one for each vertex, in the same order as `colors`.
    std::vector<SurfacePoint> restPoints;
    Solid casters;
    Bounds bounds;
};

} // namespace

MeshData buildMesh(const Element& model, const Element& output) {
    const float occlusion = output.number("occlusion");
    const size_t maxTriangles = output.integer("maxTriangles", INT_MAX);
    output.rejectUnread();

    MeshBuilder builder;
    for (const Part& part : readModel(model, Purpose::Mesh).parts) builder.add(part);
    if (occlusion > 0) builder.darkenCreases(occlusion);
    MeshData mesh = builder.finish();

    if (std::ranges::count(mesh.bones, "")) model.fail("some of its shapes follow a bone, so all must");
    if (mesh.bones.size() > MeshData::MaxBones) model.fail(fmt::format("it has over {} bones", MeshData::MaxBones));
    if (const size_t triangles = mesh.indices.size() / 3; triangles > maxTriangles)
        model.fail(fmt::format("it has {} triangles, but {} are allowed", triangles, maxTriangles));
    return mesh;
}

} // namespace Assets
