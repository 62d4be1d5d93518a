#include <gtest/gtest.h>

#include "GameSim/world/scene/View.h"

#include "Engine/scene/Node.h"
#include "support/GameTest.h"

using namespace GameSim;
using Engine::Rect;
using Engine::Vec2;

namespace {

class ViewTest : public EngineTest {};

/// A canvas of 750 by 1334 units, and a scrollable area of 2400 by 1900 centred 500 left of and 150 above the world
/// root's origin.
DragLimit shippedLike() {
    DragLimit limit;
    limit.init({750, 1334}, {-500, 150}, Rect::around({0, 0}, {2400, 1900}));
    return limit;
}

} // namespace

TEST(DragLimitTest, ADragStopsWhereTheAreaMeetsEachEdgeOfTheCanvas) {
    struct Case {
        const char* toward;
        Vec2 offset;
        Vec2 kept;
    };
    // The world root stands at (500, -150), which centres the area on the screen: 825 units of it lie beyond the
    // canvas on each side, and 283 above and below.
    const Case cases[] = {
        {"within", {300, -200}, {300, -200}},
        {"right", {2000, 0}, {825, 0}},
        {"left", {-2000, 10}, {-825, 10}},
        {"up", {0, 900}, {0, 283}},
        {"down", {-5, -900}, {-5, -283}},
        {"a corner", {4000, 4000}, {825, 283}},
        {"just at the edge", {825, -283}, {825, -283}},
    };
    const DragLimit limit = shippedLike();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toward);
        Vec2 offset = c.offset;
        limit.onDrag({500, -150}, offset);
        EXPECT_EQ(offset, c.kept);
    }
}

TEST(DragLimitTest, AnAreaNarrowerThanTheCanvasKeepsItsMinimumEdgeOnTheCanvas) {
    DragLimit limit;
    limit.init({1000, 1334}, {0, 0}, Rect::around({0, 0}, {800, 2000}));
    Vec2 offset{-300, 0};
    limit.onDrag({0, 0}, offset);
    EXPECT_EQ(offset.x, 100);
}

TEST_F(ViewTest, LayersMoveTogetherFromWhereTheDragBegan) {
    const Engine::NodeRef world = Engine::Node::create("World");
    const Engine::NodeRef bubbles = Engine::Node::create("Bubble");
    world->setPosition(Engine::Vec3(10, 20, 0));
    bubbles->setPosition(Engine::Vec3(-5, 0, 3));
    DragMgr mgr;
    mgr.add(world);
    mgr.add(bubbles);
    mgr.begin();
    mgr.move({100, 0});
    // Offsets run from the press, not from the last move.
    mgr.move({40, -40});
    EXPECT_EQ(world->position(), Engine::Vec3(50, -20, 0));
    EXPECT_EQ(bubbles->position(), Engine::Vec3(35, -40, 0));
}
