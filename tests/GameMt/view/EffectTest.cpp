/*
 * Checks the life of a visual effect: how its duration is worked out, how it plays under the layer
 * and how it returns to its pool for reuse. The fixture ships small templates whose lengths are
 * known, so the tests can look just before and just after the expected end. Emitter and cache are
 * global; the tests use the number of idle effects under a name to tell whether one is still out.
 */
#include <gtest/gtest.h>

#include "Engine/Components.h"
#include "Engine/scene/Scenes.h"
#include "GameMt/view/Effect.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt;

namespace {

/// A scene with an effect layer, and effect templates of known lengths.
class EffectTest : public EngineTest {
protected:
    EffectTest() {
        registerEngineComponents();
        ship("scenes/Test.xml", "<scene><node name='Effect'/></scene>");
        ship("templates/Test/Plain.xml", "<node><node name='Glow'/></node>");
        ship("templates/Test/Timed.xml", R"(<node>
            <particles name="Sparks" duration="1" life="0.5,0.5" rate="10"/>
            <node name="Ring"><Animator default="Show"><clip name="Show" length="2" speed="2"/></Animator></node>
          </node>)");
        // The template that the emitter uses for every effect while useEmpty is set.
        ship("templates/Effect/Misc/Empty.xml", "<node/>");
        Scenes::load("Test");
        runFrames(1);
        // Emitted effects are hung under this node, so it has to be set before the first emit.
        EffectEmitter::parent = Scenes::find("Effect");
    }
    // The switch is static and would otherwise turn the effects of later tests into placeholders.
    ~EffectTest() override { EffectEmitter::useEmpty = false; }

    static size_t idle(const std::string& name) {
        const auto stack = EffectCache::ins().data.find(name);
        // A name that was never put back has no stack yet and counts as none idle.
        return stack == EffectCache::ins().data.end() ? 0 : stack->second.size();
    }
};

} // namespace

TEST_F(EffectTest, TheLongestParticleOrShowClipIsAnEffectsDuration) {
    const EffectRef timed = EffectFactory::create("Test/Timed");
    ASSERT_TRUE(timed);
    // 0.5 s of particle life after 1 s of emission, against a 2 s clip played at twice its speed.
    EXPECT_FLOAT_EQ(timed->duration, 1.5f);
    EXPECT_EQ(timed->ps.size(), 1u);
    EXPECT_EQ(timed->animator.size(), 1u);
    // Creating an effect must not start its particles; they begin when it is emitted.
    EXPECT_FALSE(timed->ps.front()->autoPlay);

    const EffectRef plain = EffectFactory::create("Test/Plain");
    ASSERT_TRUE(plain);
    // With neither particles nor a clip there is nothing to measure, so the duration holds a
    // marker instead of a length.
    EXPECT_EQ(plain->duration, Effect::UnknownDuration);
}

TEST_F(EffectTest, EmittedEffectsPlayUnderTheLayerAndReturnToTheirPoolWhenDone) {
    const EffectRef first = EffectEmitter::emit("Test/Timed", true);
    const EffectRef second = EffectEmitter::emit("Test/Timed", true);
    ASSERT_TRUE(first && second);
    // The first was still playing, so the second is a copy of its own.
    EXPECT_NE(first, second);
    EXPECT_NE(first->root, second->root);
    EXPECT_EQ(first->root->parent(), EffectEmitter::parent);
    EXPECT_TRUE(first->root->isShown());
    EXPECT_TRUE(first->ps.front()->isPlaying());

    // The effect lasts 1.5 seconds: at 1.4 both are still out, at 1.6 both are back.
    runFor(1.4);
    EXPECT_EQ(idle("Test/Timed"), 0u);
    runFor(0.2);
    EXPECT_EQ(idle("Test/Timed"), 2u);
    EXPECT_FALSE(first->root->isActive());

    // Reused, not made again.
    const EffectRef again = EffectEmitter::emit("Test/Timed", false);
    // Either of the two will do; the test does not depend on the order in which the pool hands
    // them out.
    EXPECT_TRUE(again == first || again == second);
    EXPECT_TRUE(again->root->isShown());
    EXPECT_EQ(idle("Test/Timed"), 1u);
    runFor(3);
    // Emitted with false, the effect does not go back by itself even long after its end. Its user
    // has to put it back.
    EXPECT_EQ(idle("Test/Timed"), 1u);
}

TEST_F(EffectTest, AnEffectOfUnknownLengthReturnsAfterOneSecond) {
    const EffectRef plain = EffectEmitter::emit("Test/Plain", true);
    ASSERT_TRUE(plain);
    runFor(0.9);
    EXPECT_EQ(idle("Test/Plain"), 0u);
    runFor(0.2);
    EXPECT_EQ(idle("Test/Plain"), 1u);
}

TEST_F(EffectTest, UnknownKeysYieldNothingAndThePlaceholderStandsInForEveryEffect) {
    EXPECT_FALSE(EffectEmitter::emit("Test/Missing", true));
    EXPECT_FALSE(EffectEmitter::emit("NoSuchName", true));

    EffectEmitter::useEmpty = true;
    const EffectRef timed = EffectEmitter::emit("Test/Timed", true);
    const EffectRef plain = EffectEmitter::emit("Test/Plain", true);
    ASSERT_TRUE(timed && plain);
    EXPECT_EQ(timed->name, EffectEmitter::EmptyEffect);
    EXPECT_EQ(plain->name, EffectEmitter::EmptyEffect);
}

TEST_F(EffectTest, ClearingThePoolForgetsIdleEffects) {
    EffectEmitter::emit("Test/Plain", true);
    // Just past the one second after which an effect of unknown length returns, so that there is
    // something to clear.
    runFor(1.1);
    ASSERT_EQ(idle("Test/Plain"), 1u);
    EffectCache::ins().clear();
    EXPECT_TRUE(EffectCache::ins().data.empty());
}

TEST_F(EffectTest, AnEffectThatWentWithItsNodeIsPassedOverInThePool) {
    // False keeps both out of the pool until the test puts them back itself, in a known order.
    const EffectRef first = EffectEmitter::emit("Test/Plain", false);
    const EffectRef second = EffectEmitter::emit("Test/Plain", false);
    ASSERT_TRUE(first && second);
    first->root->setActive(false);
    second->root->setActive(false);
    EffectCache::ins().put(first);
    EffectCache::ins().put(second);
    // The cache still holds the second effect, but its node is gone. The next emit has to skip it
    // and find the first; the one after that finds the pool empty and makes a new effect.
    second->root->destroy();
    runFrames(1);

    EXPECT_EQ(EffectEmitter::emit("Test/Plain", false), first);
    const EffectRef fresh = EffectEmitter::emit("Test/Plain", false);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, second);
    EXPECT_TRUE(fresh->root->isShown());
}
