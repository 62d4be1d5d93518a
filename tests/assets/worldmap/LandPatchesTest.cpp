// A section's scenery merged and its ground cut a square of land at a time: every triangle stays where the scene
// would have drawn it, once.
#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "assets/worldmap/LandPatches.h"
#include "support/GameTest.h"

using namespace Engine;
using Assets::Placement;

namespace {

MeshData::Vertex vertex(Vec3 position, Vec3 normal = {0, 0, 1}) {
    return {.position = position, .normal = normal, .color = {200, 100, 50, 0}, .bone = 0};
}

/// One triangle standing upright, facing +z.
MeshData sail() {
    // The corners reach 1 along x and 2 along y, so a swapped axis or a wrong turn moves at least
    // one of them.
    MeshData mesh;
    mesh.vertices = {vertex({0, 0, 0}), vertex({1, 0, 0}), vertex({0, 2, 0})};
    mesh.indices = {0, 1, 2};
    return mesh;
}

// The merge and the node's matrix may round differently, so each axis is compared within 1e-4, not
// exactly.
void expectNear(Vec3 actual, Vec3 expected) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4) << "axis " << axis;
}

class LandPatchesTest : public EngineTest {};

} // namespace

TEST_F(LandPatchesTest, MergedSceneryStandsWhereItsNodeWouldHaveDrawnIt) {
    const MeshData mesh = sail();
    // The same mesh stands twice with different yaw, scale and place, so an offset added before
    // the turn or the scale would show. At scale 2 the corner {1, 0, 0} must land 2 units from
    // {10, 0, 5}.
    const std::vector<Placement> things = {{"Sail", {10, 0, 5}, 90, 2}, {"Sail", {-3, 1, 40}, -30, 0.5f}};
    // The return type is spelled out so that the lambda hands back a reference to mesh. A deduced
    // type would return a copy.
    const MeshData merged = Assets::mergeScenery(things, [&](const std::string&) -> const MeshData& { return mesh; });

    ASSERT_EQ(merged.vertices.size(), 6u);
    // The second sail's indices are raised by the three vertices already merged: 0, 1, 2 become 3,
    // 4, 5.
    ASSERT_EQ(merged.indices, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(merged.bones.empty());
    for (size_t t = 0; t < things.size(); ++t) {
        SCOPED_TRACE(t);
        const NodeRef node = Node::create("Thing");
        node->setPosition(things[t].pos);
        node->setRotation({0, things[t].yaw, 0});
        node->setScale(Vec3(things[t].scale));
        const Mat4 world = node->worldMatrix();
        for (size_t v = 0; v < mesh.vertices.size(); ++v) {
            // Placements keep their order at three vertices apiece, so corner 2 of the second sail
            // is vertex 5.
            const MeshData::Vertex& placed = merged.vertices[t * 3 + v];
            expectNear(placed.position, transformPoint(world, mesh.vertices[v].position));
            // The scale is the same on all axes, so the plain 3x3 matrix turns the normal rightly,
            // and normalizing takes the scale of 2 or 0.5 out again.
            expectNear(placed.normal, glm::normalize(glm::mat3(world) * mesh.vertices[v].normal));
            EXPECT_EQ(placed.color, mesh.vertices[v].color);
            EXPECT_TRUE(glm::all(glm::lessThanEqual(merged.boundsMin, placed.position)));
            EXPECT_TRUE(glm::all(glm::lessThanEqual(placed.position, merged.boundsMax)));
        }
    }

    // Naming one bone is enough for the merge to be refused with ContentError.
    MeshData boned = sail();
    boned.bones = {"Arm"};
    EXPECT_THROW(
        Assets::mergeScenery({{"Windmill", {}, 0, 1}}, [&](const std::string&) -> const MeshData& { return boned; }),
        ContentError);
}

TEST_F(LandPatchesTest, EachThingOfTheSceneryLandsOnTheOneSquareItStandsOn) {
    const float side = Assets::SceneryPatchSide;
    // D and E stand at negative coordinates, where rounding toward zero would put D, at x = -1, on
    // A's square. C differs from A in height too, which must not part them.
    const std::vector<Placement> scenery = {{"A", {1, 0, 1}, 0, 1},
                                            {"B", {side + 1, 0, 1}, 0, 1},
                                            {"C", {2, 3, 2}, 0, 1},
                                            {"D", {-1, 0, 1}, 0, 1},
                                            {"E", {1, 0, -side - 1}, 0, 1}};
    // The patches hold indices into scenery, not copies of the placements.
    const std::vector<std::vector<size_t>> patches = Assets::sceneryPatches(scenery);
    // z first, then x: E's square, D's, then A and C together in their order, then B's.
    EXPECT_EQ(patches, (std::vector<std::vector<size_t>>{{4}, {3}, {0, 2}, {1}}));
}

TEST_F(LandPatchesTest, TheGroundIsCutIntoSquaresTopLayerFirstAndLosesNoTriangle) {
    const float side = Assets::GroundPatchSide;
    // Two triangles on one square sharing an edge, the second laid over the first, and one on the next square over.
    MeshData ground;
    ground.vertices = {vertex({0, 0, 0}, {0, 1, 0}),        vertex({0, 0, 4}, {0, 1, 0}),
                       vertex({4, 0, 0}, {0, 1, 0}),        vertex({4, 0.1f, 4}, {0, 1, 0}),
                       vertex({side + 1, 0, 1}, {0, 1, 0}), vertex({side + 1, 0, 3}, {0, 1, 0}),
                       vertex({side + 3, 0, 1}, {0, 1, 0})};
    // The first two triangles share vertices 1 and 2, and the third uses 4 to 6 alone.
    ground.indices = {0, 1, 2, 2, 1, 3, 4, 5, 6};
    const std::vector<MeshData> pieces = Assets::cutIntoPatches(ground);

    ASSERT_EQ(pieces.size(), 2u);
    // Cutting renumbers the vertices, so triangles are compared by corner positions, in order. The
    // at() calls throw on an index out of range instead of reading past the end.
    const auto corners = [](const MeshData& mesh, size_t triangle) {
        std::vector<Vec3> points;
        for (int c = 0; c < 3; ++c) points.push_back(mesh.vertices.at(mesh.indices.at(triangle * 3 + c)).position);
        return points;
    };
    ASSERT_EQ(pieces[0].indices.size(), 6u);
    EXPECT_EQ(pieces[0].vertices.size(), 4u) << "the shared corners are kept once";
    EXPECT_EQ(corners(pieces[0], 0), corners(ground, 1)) << "the layer laid last comes first";
    EXPECT_EQ(corners(pieces[0], 1), corners(ground, 0));
    // The bounds are the piece's own: x ends at 4, not at the neighbour's side + 3, and y comes
    // from the one raised corner.
    EXPECT_EQ(pieces[0].boundsMax, Vec3(4, 0.1f, 4));
    ASSERT_EQ(pieces[1].indices.size(), 3u);
    EXPECT_EQ(corners(pieces[1], 0), corners(ground, 2));
    EXPECT_EQ(pieces[1].boundsMin, Vec3(side + 1, 0, 1));
}
