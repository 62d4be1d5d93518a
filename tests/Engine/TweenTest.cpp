/*
 * Checks tweens, timers and sequences by stepping time and comparing node values and a log of
 * callback marks. Time moves only through runFrames, runFor or Tweens::update, so results can be
 * worked out in advance. Tweens tied to a node end with it, while those without one go on.
 */
#include "support/GameTest.h"

using namespace Engine;

class TweenTest : public EngineTest {
protected:
    Action note(std::string mark) {
        return [this, mark] { heard += mark; };
    }

    NodeRef node = Node::create("Node");
    std::string heard;
};

TEST_F(TweenTest, NothingFiresAtCreationAndValuesLandExactly) {
    node->setPosition(Vec3(0.1f, 0, 7));
    moveTo(node, Vec2(0.3f, 1e6f), 0.1f).onComplete(note("a")).onComplete(note("b"));
    sequence().call(note("0"));
    EXPECT_EQ(heard, "");
    // Three frames are half of the 0.1 seconds, and out-quad gives 1 - 0.5 * 0.5 = 0.75.
    runFrames(3);
    EXPECT_NEAR(node->position().y, 0.75e6f, 1); // Out-quad by default.
    runFrames(3);
    EXPECT_EQ(node->position(), Vec3(0.3f, 1e6f, 7));
    EXPECT_EQ(heard, "0ab");
    EXPECT_EQ(Tweens::liveCount(), 0);
}

TEST_F(TweenTest, StepsOfOneFrameRunInTimeOrderWithTiesInCreationOrder) {
    sequence().wait(0.1f).call(note("b")).wait(0.1f).wait(0.1f).call(note("d"));
    after({}, 0.3f, note("e"));
    after({}, 0.2f, note("c"));
    after({}, 0.05f, note("a"));
    // One step covers them all; d and e are both due at 0.3, and the sequence was created first.
    Tweens::update(1);
    EXPECT_EQ(heard, "abcde");
}

TEST_F(TweenTest, AChainOfTimersDoesNotDriftWithTheFrames) {
    int rounds = 0;
    const Action again = [&] {
        ++rounds;
        after(node, 0.025f, again);
    };
    after(node, 0.025f, again);
    // 0.025 seconds is one and a half frames. Counting from each due time gives 40 rounds;
    // counting from the frame would give 30.
    runFor(1);
    EXPECT_EQ(rounds, 40);
}

TEST_F(TweenTest, ASequenceReadsEachStartValueWhenItsTurnComes) {
    sequence(node)
        .then(moveXTo(node, 10, 0.1f).onComplete(note("a")))
        .with(scaleTo(node, 2, 0.2f))
        .call([this] { node->setX(100); })
        .then(moveXTo(node, 200, 1).ease(Ease::Linear));
    // The first pair lasts 0.2, so the last move is half done, on its way from the 100 just set to
    // 200.
    runFor(0.7);
    EXPECT_NEAR(node->position().x, 150, 0.01);
    EXPECT_EQ(node->scale(), Vec3(2));
    EXPECT_EQ(heard, "a");
}

TEST_F(TweenTest, Loops) {
    every(node, 0.5f, note("t"));
    const Tween perFrame = sequence().call(note("f")).loop();
    runFrames(3);
    perFrame.kill();
    runFor(1);
    EXPECT_EQ(heard, "ffftt");

    moveYTo(node, 10, 0.5f).ease(Ease::Linear).yoyo(2).onComplete(note("y"));
    runFor(0.75);
    EXPECT_NEAR(node->position().y, 5, 0.01);
    runFor(0.25);
    EXPECT_EQ(node->position().y, 0);
    // The repeating timer still adds marks, so only the end is checked.
    EXPECT_TRUE(heard.ends_with("y"));
}

TEST_F(TweenTest, SpeedPathTurnAndAdditiveMoves) {
    // The 100 is a speed here, halved by the time scale: 50 in a second, 30 along x and 20 up.
    const Tween walk = moveAlong(node, {{30, 0, 0}, {30, 70, 0}}, 100).speedBased().ease(Ease::Linear).timeScale(0.5f);
    node->setAngle(350);
    rotateTo(node, 10, 2).ease(Ease::Linear);
    runFor(1);
    EXPECT_LT(glm::distance(node->position(), Vec3(30, 20, 0)), 0.01);
    EXPECT_NEAR(shortestTurn(0, node->rotation().z), 0, 0.01);

    killTweens(node);
    EXPECT_FALSE(walk.isRunning());
    rotateTo(node, 720, 1, Turn::Beyond360).ease(Ease::Linear);
    // Overlapping moves add up: 30 + 10 + 5 = 45 and 20 + 5 = 25.
    moveBy(node, {10, 0, 0}, 0.2f);
    moveBy(node, {5, 5, 0}, 0.5f);
    runFor(0.5);
    EXPECT_NEAR(node->rotation().z, 360, 0.1);
    EXPECT_LT(glm::distance(node->position(), Vec3(45, 25, 0)), 0.01);
}

TEST_F(TweenTest, AnEaseBendsAWholeSequence) {
    sequence()
        .then(moveXTo(node, 50, 1).ease(Ease::Linear))
        .then(moveXTo(node, 100, 1).ease(Ease::Linear))
        .ease(Ease::InQuad);
    // Half of the 2 seconds eases to a quarter, where the first move is halfway to 50.
    runFor(1);
    EXPECT_NEAR(node->position().x, 25, 0.01);
}

TEST_F(TweenTest, KillingNeverCompletesAndIsSafeFromInside) {
    sequence(node).call([this] { killTweens(node); }).call(note("x")).onComplete(note("x"));
    // Due in the same frame as the kill, and must not slip through.
    after(node, 0, note("x"));
    sequence().wait(0.1f).call(killAllTweens).call(note("x"));
    after({}, 0.1f, note("x"));
    runFor(0.5);
    EXPECT_EQ(heard, "");
}

// Game code keeps a tween's handle in the tween's own callback; killing through it must also let go of that capture.
TEST_F(TweenTest, ACallbackMayKillItsOwnTweenThroughItsHandle) {
    auto timer = std::make_shared<Tween>();
    *timer = every({}, 0.1f, [this, timer] {
        heard += "t";
        timer->kill();
    });
    auto move = std::make_shared<Tween>();
    *move = moveXTo(node, 1, 1)
                .onUpdate([this, move] {
                    heard += "u";
                    move->kill();
                })
                .onComplete(note("x"));
    runFor(0.5);
    EXPECT_EQ(heard, "ut");
    EXPECT_EQ(Tweens::liveCount(), 0);
    // A count of 1 shows that the callback and its captured handle are gone.
    EXPECT_EQ(timer.use_count(), 1);
    EXPECT_EQ(move.use_count(), 1);
}

TEST_F(TweenTest, ADeadNodeDropsItsTweensAndUsingItEndsOnlyThatCallback) {
    moveXTo(node, 1, 0.2f).onComplete(note("x"));
    after(node, 0.2f, note("x"));
    // This sequence has no node of its own, so it runs on: setX throws, and the next call still
    // follows.
    sequence().then(moveXTo(node, 1, 0.2f)).call([this] { node->setX(1); }).call(note("a"));
    node->destroy();
    runFor(0.5);
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(takeErrors().size(), 1u);
}
