/*
 * Checks that an update hook runs only while its node and the parent above it are active, and that
 * a destroy hook runs when the node really goes.
 */
#include <gmock/gmock.h>

#include "Engine/scene/NodeStore.h"
#include "Ox/frame/FrameHooks.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Ox;

using FrameHooksTest = EngineTest;

TEST_F(FrameHooksTest, AnUpdateRunsEachFrameWhileItsNodeIsShown) {
    const NodeRef parent = Node::create("Parent");
    int frames = 0;
    Node::create("Child", parent)->add<EventUpdate>([&] { ++frames; });
    // A hook without a callback must run without doing anything.
    parent->add<EventUpdate>();
    runFrames(2);
    parent->setActive(false);
    runFrames(3);
    EXPECT_EQ(frames, 2);
}

TEST_F(FrameHooksTest, ADestroyHookRunsWhenItsNodeGoesByItselfOrWithItsScene) {
    std::vector<std::string> gone;
    const NodeRef popup = Node::create("Popup");
    popup->add<EventDestroy>([&] { gone.push_back("Popup"); });
    Node::create("Hud")->add<EventDestroy>([&] { gone.push_back("Hud"); });
    Node::create("Bare")->add<EventDestroy>();

    popup->destroy();
    // destroy() only marks the node; the hook waits for the frame.
    EXPECT_TRUE(gone.empty());
    runFrames(1);
    EXPECT_THAT(gone, testing::ElementsAre("Popup"));

    // Tearing down the scene needs no frame, and Popup's hook does not run twice.
    NodeStore::get().destroyRoots(false);
    EXPECT_THAT(gone, testing::ElementsAre("Popup", "Hud"));
}
