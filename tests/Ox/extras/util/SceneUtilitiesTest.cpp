/*
 * Checks the helpers that act on the scene or its clock: a timer, a queue that brings callbacks to
 * the main thread, an object pool and a tool that lends nodes to another parent. The timer and
 * queue tests advance simulated frames and count calls. The pool and parent tests only move nodes
 * and compare parents and world positions, which must stay the same when a node changes its
 * parent.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Engine/scene/Scenes.h"
#include "Ox/extras/util/MainThreadInvoke.h"
#include "Ox/extras/util/ParentSwitch.h"
#include "Ox/extras/util/SceneObjectPool.h"
#include "Ox/extras/util/Timer.h"
#include "support/GameTest.h"

using namespace Ox;
using Engine::Node;
using Engine::NodeRef;
using testing::ElementsAre;

namespace {

class SceneUtilitiesTest : public EngineTest {};

TEST_F(SceneUtilitiesTest, TimerCallsTheGivenNumberOfTimesOnTheEngineClock) {
    struct Case {
        int times;
        int expectedCalls;
    };
    // A count of zero or less, other than Endless, still gives one call.
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 1}, Case{-5, 1}}) {
        Timer timer;
        timer.interval = 0.5f;
        int calls = 0;
        timer.onTimeout = [&] { ++calls; };
        timer.start(c.times);
        // Starting a running timer is ignored; a count of 10 would give six calls by 3.45 seconds.
        timer.start(10);
        runFor(0.45);
        EXPECT_EQ(calls, 0) << c.times;
        runFor(3);
        EXPECT_EQ(calls, c.expectedCalls) << c.times;
        EXPECT_FALSE(timer.isRunning) << c.times;
    }
}

TEST_F(SceneUtilitiesTest, TimerRunsUntilStoppedOrDisabled) {
    Timer timer;
    timer.interval = 0.5f;
    int calls = 0;
    timer.onTimeout = [&] { ++calls; };
    timer.start(Timer::Endless);
    runFor(5.25);
    // Ten whole intervals of 0.5 fit into 5.25 seconds.
    EXPECT_EQ(calls, 10);
    timer.enabled(false);
    EXPECT_FALSE(timer.isRunning);
    // A start while disabled is dropped, and enabling the timer later does not make up for it.
    timer.start(Timer::Endless);
    timer.enabled(true);
    runFor(2);
    EXPECT_EQ(calls, 10);

    // A timer restarted from its own last call runs its new count.
    timer.onTimeout = [&] {
        if (++calls == 11) {
            // A running timer ignores start, so it is stopped first. One call here and two from
            // the new count take the total from 10 to 13.
            timer.stop();
            timer.start(2);
        }
    };
    timer.start(1);
    runFor(3);
    EXPECT_EQ(calls, 13);
}

TEST_F(SceneUtilitiesTest, PostedCallbacksRunOneAFrameInOrder) {
    MainThreadInvoke& invoke = MainThreadInvoke::Instance();
    invoke.Init();
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) invoke.Invoke([&ran, i] { ran.push_back(i); });
    });
    // The join fixes the order of the posts and ends the worker before the frames run.
    worker.join();
    // The outer callback uses a frame of its own and posts the inner one for the next, so all of
    // them need five frames.
    invoke.Invoke([&] { invoke.Invoke([&] { ran.push_back(9); }); });
    runFrames(1);
    EXPECT_THAT(ran, ElementsAre(0));
    runFrames(4);
    EXPECT_THAT(ran, ElementsAre(0, 1, 2, 9));

    // A new instance takes over the kept node rather than leaving its posts waiting.
    MainThreadInvoke::DestroyInstance();
    MainThreadInvoke::Instance().Init();
    MainThreadInvoke::Instance().Invoke([&] { ran.push_back(10); });
    runFrames(1);
    EXPECT_THAT(ran, ElementsAre(0, 1, 2, 9, 10));
    int nodes = 0;
    for (const NodeRef& root : Engine::Scenes::roots()) nodes += root->name == MainThreadInvoke::NodeName;
    // Both instances used the same root node, so only one carries the name.
    EXPECT_EQ(nodes, 1);
    MainThreadInvoke::DestroyInstance();
}

TEST_F(SceneUtilitiesTest, PoolKeepsObjectsHiddenByKey) {
    SceneObjectPool pool;
    pool.Init();
    ASSERT_TRUE(pool.Root);
    EXPECT_EQ(pool.Root->name, SceneObjectPool::RootName);
    // An unknown key gives a null node, not an error.
    EXPECT_FALSE(pool.Get("coin"));

    const NodeRef world = Node::create("World");
    world->setPosition(Engine::Vec3(100, 50, 0));
    const NodeRef coin = Node::create("coin", world);
    coin->setPosition(Engine::Vec3(10, 0, 0));
    pool.Put("coin", coin);
    EXPECT_FALSE(coin->isActive());
    // The pool keeps a node under a parent named after the key.
    EXPECT_EQ(coin->parent()->name, "coin");
    EXPECT_EQ(coin->worldPosition(), Engine::Vec3(110, 50, 0));

    EXPECT_EQ(pool.Get("coin"), coin);
    EXPECT_TRUE(coin->isActive());
    // Get shows the node but leaves it in the pool. Until the caller gives it another parent, the
    // same node is returned again.
    EXPECT_EQ(pool.Get("coin"), coin);
    coin->setParent(world);
    EXPECT_FALSE(pool.Get("coin"));

    SceneObjectPool given;
    given.Root = world;
    given.Init();
    // A root set before Init is kept.
    EXPECT_EQ(given.Root, world);
}

TEST_F(SceneUtilitiesTest, ParentSwitchPutsObjectsBack) {
    const NodeRef home = Node::create("Home");
    const NodeRef away = Node::create("Away");
    away->setPosition(Engine::Vec3(40, 0, 0));
    const NodeRef a = Node::create("a", home);
    const NodeRef b = Node::create("b", home);
    a->setPosition(Engine::Vec3(5, 5, 0));

    ParentSwitch parents;
    parents.Switch(a, away);
    parents.Switch(b, away);
    // This second switch replaces b's record, which now holds Away instead of Home.
    parents.Switch(b, a);
    EXPECT_EQ(a->parent(), away);
    // Away is at x 40, yet a stays where it was in the world.
    EXPECT_EQ(a->worldPosition(), Engine::Vec3(5, 5, 0));
    parents.Restore();
    EXPECT_EQ(a->parent(), home);
    EXPECT_EQ(a->worldPosition(), Engine::Vec3(5, 5, 0));
    // b's record is the parent it had at its last switch.
    EXPECT_EQ(b->parent(), away);

    b->setParent(home);
    // The first Restore used up the records, so this one does not pull b back to Away.
    parents.Restore();
    EXPECT_EQ(b->parent(), home);
}

} // namespace
