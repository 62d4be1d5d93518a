/*
 * Checks the queue that brings work from other threads to the main thread. exe() stores an action,
 * and a pump node made by init() runs the stored actions in posting order once per frame. The
 * queue is a single shared object, so the fixture calls init() for each test before anything is
 * posted.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "Engine/platform/App.h"
#include "Engine/scene/NodeStore.h"
#include "Engine/scene/Scenes.h"
#include "Ox/frame/MainThreadCall.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Ox;
using testing::ElementsAre;

namespace {

class MainThreadCallTest : public EngineTest {
protected:
    MainThreadCallTest() { queue.init(); }

    /// What ran, in order, each checked to run on the main thread.
    Action record(int value) {
        return [this, value] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ran.push_back(value);
        };
    }

    MainThreadCall& queue = MainThreadCall::ins();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
};

// Counts the nodes with the pump's name anywhere under the roots; each comparison adds 0 or 1.
int pumpsIn(const std::vector<NodeRef>& roots) {
    int pumps = 0;
    for (const NodeRef& root : roots)
        root->walk(true, [&](const Node& node) { pumps += node.name == MainThreadCall::PumpName; });
    return pumps;
}

} // namespace

TEST_F(MainThreadCallTest, AWorkersActionsRunInTheNextFrameInPostingOrder) {
    Workers::run([this] {
        for (int i = 1; i <= 3; ++i) queue.exe(record(i));
    });
    Workers::waitForAll();
    // The worker has finished, yet nothing has run: posting only queues.
    EXPECT_TRUE(ran.empty());
    runFrames(1);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(MainThreadCallTest, WhatABatchPostsRunsInTheSameFrame) {
    // The frame starts with 1 and 2 queued. Running 1 posts 3, which lands behind 2, and running 3
    // posts 4; the drain goes on until nothing is left.
    queue.exe([this] {
        ran.push_back(1);
        queue.exe([this] {
            ran.push_back(3);
            queue.exe(record(4));
        });
    });
    queue.exe(record(2));
    runFrames(1);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
}

TEST_F(MainThreadCallTest, AFailingActionEndsItselfOnly) {
    queue.exe(record(1));
    queue.exe([] { throw std::runtime_error("out of plates"); });
    queue.exe(record(2));
    // The second frame would show a failed action being tried again, as a second error.
    runFrames(2);
    EXPECT_THAT(ran, ElementsAre(1, 2));
    EXPECT_THAT(takeErrors(), ElementsAre("out of plates"));
}

// The worker posts while frames drain: every action runs once, in order, whatever the interleaving.
TEST_F(MainThreadCallTest, NothingPostedDuringADrainIsLostOrRepeated) {
    constexpr int Posts = 20000;
    std::atomic<int> posted = 0;
    std::thread worker([&] {
        for (int i = 0; i < Posts; ++i) {
            // Actions run on the main thread alone, so the list needs no lock.
            queue.exe([this, i] { ran.push_back(i); });
            // Counted after the post, so once the count reaches Posts all the actions are in the
            // queue.
            ++posted;
            // Lets the main thread drain between posts, so that batches and posts interleave.
            std::this_thread::yield();
        }
    });
    while (posted == 0) std::this_thread::yield();
    while (posted < Posts) runFrames(1);
    worker.join();
    // Picks up actions that arrived after the last drain in the loop.
    runFrames(1);

    ASSERT_EQ(ran.size(), size_t{Posts});
    for (int i = 0; i < Posts; ++i) ASSERT_EQ(ran[static_cast<size_t>(i)], i);
}

TEST_F(MainThreadCallTest, OnePumpOutlivesScenesAndRunsOnlyWhileActive) {
    // The fixture has already called init(), so this second call must not add a pump.
    queue.init();
    EXPECT_EQ(pumpsIn(Scenes::roots()), 1);

    NodeStore::get().destroyRoots(false);
    ASSERT_TRUE(queue.update);
    queue.update->node()->setActive(false);
    // An inactive pump holds the action back without dropping it; it runs once the node is active
    // again.
    queue.exe(record(1));
    runFrames(1);
    EXPECT_TRUE(ran.empty());

    queue.update->node()->setActive(true);
    runFrames(1);
    EXPECT_THAT(ran, ElementsAre(1));
}

using MainThreadPumpTest = EngineTest;

TEST_F(MainThreadPumpTest, IsNotMadeWhereANodeOfItsNameStands) {
    const NodeRef world = Node::create("World");
    // The namesake sits two levels deep, so looking at the roots alone would not find it.
    Node::create(MainThreadCall::PumpName, Node::create("Deep", world));
    MainThreadCall::ins().init();
    EXPECT_EQ(pumpsIn(Scenes::roots()), 1);
    EXPECT_FALSE(MainThreadCall::ins().update);
}
