/*
 * Checks the tree helpers on one small tree: depth-first walks, breadth-first search by name, and
 * removal of all children.
 */
#include <gmock/gmock.h>

#include "Ox/frame/FrameHooks.h"
#include "Ox/util/Hierarchy.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Ox;
using testing::ElementsAre;

namespace {

class HierarchyTest : public EngineTest {
protected:
    /// Root with A (holding A1) and B.
    HierarchyTest() {
        Node::create("A1", Node::create("A", root));
        Node::create("B", root);
    }

    // Members are initialised before the constructor's body runs, so the root exists when the
    // children are hung under it.
    const NodeRef root = Node::create("Root");
    std::vector<std::string> visited;
};

} // namespace

TEST_F(HierarchyTest, DepthFirstVisitsTheLastChildFirst) {
    Traversal::TraverseDfs(root, [&](const NodeRef& node) { visited.push_back(node->name); });
    EXPECT_THAT(visited, ElementsAre("Root", "B", "A", "A1"));
}

TEST_F(HierarchyTest, AVisitorThatSaysNoEndsTheWholeWalk) {
    Traversal::TraverseDfs(root, [&](const NodeRef& node) {
        visited.push_back(node->name);
        // Answering false stops everything, not just the branch below B: A is still waiting and is
        // never visited.
        return node->name != "B";
    });
    EXPECT_THAT(visited, ElementsAre("Root", "B"));
}

TEST_F(HierarchyTest, BreadthFirstFindsTheShallowestNamesake) {
    const NodeRef deep = Node::create("Target", Node::create("A2", root->find("A/A1")));
    const NodeRef shallow = Node::create("Target", root);
    shallow->setActive(false);
    // The nearer node wins although it is inactive and was created later.
    EXPECT_EQ(Finder::FindBfs(root, "Target"), shallow);
    EXPECT_EQ(Finder::FindBfs(root->find("A"), "Target"), deep);
    EXPECT_EQ(Finder::FindBfs(root, "Root"), root);
    // Names must match whole; a prefix is not enough.
    EXPECT_FALSE(Finder::FindBfs(root, "Targe"));
    EXPECT_FALSE(Finder::FindBfs(nullptr, "Root"));
}

TEST_F(HierarchyTest, RemovingAllChildrenLeavesNoneAndDestroysThem) {
    const NodeRef first = root->child(0);
    int destroyed = 0;
    root->find("A/A1")->add<EventDestroy>([&] { ++destroyed; });
    TransformHelper::RemoveAllChildren(root);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_FALSE(root->tryFind("A"));
    // The children leave the tree at once but are destroyed in the next frame, when references to
    // them turn empty and hooks below them run.
    runFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(destroyed, 1);
}
