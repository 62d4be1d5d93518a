/*
 * Checks how OcclusionCtrl turns positions, footprints and depth rules into the z of each node,
 * where a smaller z is nearer to the viewer. The tests register articles and roles, run exe once
 * and compare the resulting z values. One test leaves the nodes out and hands a small graph
 * straight to the topological sort.
 */
#include <gtest/gtest.h>

#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/OccupiedTile.h"

#include "Engine/scene/Node.h"
#include "support/GameTest.h"

using namespace GameSim;
using Engine::NodeRef;
using Engine::Vec3;

namespace {

class DepthTest : public EngineTest {
protected:
    // The registered nodes are kept in static lists and would be ordered along with those of the
    // next test.
    ~DepthTest() override { OcclusionCtrl::clear(); }

    NodeRef article(Vec3 at, DepthRule rule, std::vector<Engine::Vec2i> cells = {{0, 0}}) {
        NodeRef root = Engine::Node::create("Article");
        root->setPosition(at);
        root->add<ComOccupiedTile>()->offset = std::move(cells);
        OcclusionCtrl::addArticle(root, rule);
        return root;
    }

    static NodeRef role(Vec3 at) {
        NodeRef root = Engine::Node::create("Role");
        root->setPosition(at);
        OcclusionCtrl::addRole(root);
        return root;
    }
};

} // namespace

TEST_F(DepthTest, WhatIsNearerGetsTheSmallerDepth) {
    // A two-cell table, with one person standing in front of it on screen and one behind, both over its footprint.
    const NodeRef table = article({0, 25, 0}, DepthRule::Plain, {{0, 0}, {1, 0}});
    const NodeRef front = role({10, 20, 0});
    const NodeRef back = role({40, 45, 0});
    OcclusionCtrl::exe();
    EXPECT_LT(front->position().z, table->position().z);
    EXPECT_LT(table->position().z, back->position().z);
    // The nearest of the three gets exactly 0, so depths count up from the front.
    EXPECT_EQ(front->position().z, 0);
}

TEST_F(DepthTest, HangingsAndWallsFollowTheirOwnRules) {
    // By height alone the person at y 28 would come before the painting at y 30; the Hanging rule
    // turns this round.
    const NodeRef painting = article({0, 30, 0}, DepthRule::Hanging);
    const NodeRef person = role({0, 28, 0});
    OcclusionCtrl::exe();
    EXPECT_LT(painting->position().z, person->position().z);
    OcclusionCtrl::clear();

    // Against a wall along y, the person's extent starting lower in y puts the person in front, whatever the screen
    // height says.
    const NodeRef wall = article({0, 0, 0}, DepthRule::WallAlongY, {{0, 0}, {0, 1}});
    const NodeRef beside = role({-20, 5, 0});
    OcclusionCtrl::exe();
    EXPECT_LT(beside->position().z, wall->position().z);
}

TEST_F(DepthTest, ACycleKeepsItsOldDepthAndTheRestIsStillOrdered) {
    using TopologicalSort::Vertex;
    Vertex a, b, c, d;
    // edge lists the vertices that come after, and edge2 mirrors it with those that come before.
    // Here a leads to b, b and c lead to each other, and d stands alone. Since b and c each wait
    // for the other, neither enters the order, and only a and d do.
    a.edge = {&b};
    b.edge2 = {&a};
    b.edge = {&c};
    c.edge2 = {&b};
    c.edge = {&b};
    b.edge2.push_back(&c);
    std::vector<Vertex*> all{&a, &b, &c, &d}, order;
    TopologicalSort::topologicalSort(all, order);
    EXPECT_EQ(order, (std::vector<Vertex*>{&a, &d}));
}

TEST_F(DepthTest, ARoleIsRegisteredOnceAndLeavesWithItsNode) {
    const NodeRef person = role({0, 0, 0});
    // Adding the same node again must not make a second vertex.
    OcclusionCtrl::addRole(person);
    EXPECT_EQ(OcclusionCtrl::vertices().size(), 1u);
    person->destroy();
    runFrames(1);
    // No call takes the role out: once its node is destroyed and a frame has passed, one exe
    // leaves both lists empty.
    OcclusionCtrl::exe();
    EXPECT_TRUE(OcclusionCtrl::vertices().empty());
    EXPECT_TRUE(OcclusionCtrl::vertices2().empty());
}
