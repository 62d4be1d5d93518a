/*
 * Checks how a piece's view shows hit points, damage and death. The fixture ships two templates,
 * one with parts and one with a number, and makes pieces whose view is created from them. The
 * tests then change the hit points or report an attack and read the animator's state, the active
 * parts and the running tweens. Both animators know Hp2 as their one hit-point state, and the
 * choice of hit points in the tests rests on that.
 */
#include <gtest/gtest.h>

#include "Engine/Components.h"
#include "Engine/scene/Scenes.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Text.h"
#include "GameMt/rules/board/Entity.h"
#include "GameMt/view/piece/EntityAnim.h"
#include "GameMt/view/piece/EntityPresentationCtrl.h"
#include "support/GameTest.h"

using namespace GameMt;

namespace {

/// Pieces of three kinds of view: parts that stand while the hit points last, a number, and an animator that knows
/// only some states.
class EntityAnimTest : public EngineTest {
protected:
    EntityAnimTest() {
        Engine::registerEngineComponents();
        ship("scenes/Test.xml", "<scene/>");
        ship("templates/Test/Parts.xml", R"(<node><node name="Main">
              <Animator default="Idle"><clip name="Idle" length="1" loop="true"/><clip name="Hp2" length="0.2"/>
                <clip name="Hurt" length="0.2"/></Animator></node>
            <node name="Part"><node name="1"/><node name="2"/><node name="3"/></node></node>)");
        ship("templates/Test/Number.xml", R"(<node><node name="Main">
              <Animator default="Idle"><clip name="Idle" length="1" loop="true"/><clip name="Hp2" length="0.2"/>
              </Animator><text name="txtHp" text="?"/></node></node>)");
        Engine::Scenes::load("Test");
        runFrames(1);
    }

    static Entity made(const std::string& path, int hp) {
        Entity e;
        e.life.hp = hp;
        e.life.hpMax = 3;
        // The hit points are set before the view is created, because creating it already shows
        // them: a number view made with 2 reads "2" at once.
        EntityView::create(e, path);
        return e;
    }
    static bool shown(const Entity& e, const std::string& part) {
        return e.presentation.root->find("Part/" + part)->isActive();
    }
};

} // namespace

TEST_F(EntityAnimTest, HitPointsShowAsTheStandingPartsOrAsANumber) {
    Entity parts = made("Test/Parts", 3);
    ASSERT_TRUE(parts.presentation.animator);
    EXPECT_TRUE(shown(parts, "1") && shown(parts, "2") && shown(parts, "3"));
    // Changing the value alone does not touch the view; the call to hp plays the state and hides
    // the part above the count.
    parts.life.hp = 2;
    EntityAnimPlay::hp(parts);
    EXPECT_EQ(parts.presentation.animator->current(), "Hp2");
    EXPECT_TRUE(shown(parts, "1") && shown(parts, "2"));
    EXPECT_FALSE(shown(parts, "3"));

    Entity number = made("Test/Number", 2);
    EXPECT_EQ(number.presentation.root->get<Engine::Text>("Main/txtHp")->text(), "2");
    // A view with a number plays no hit-point state.
    EXPECT_EQ(number.presentation.animator->current(), "Idle");
    // A state the animator lacks is no error.
    EntityAnimPlay::fall(number);
    EXPECT_EQ(number.presentation.animator->current(), "Idle");
}

TEST_F(EntityAnimTest, APieceHurtToDeathOnlyBreaksAndALivingOneFlinches) {
    Entity dying = made("Test/Parts", 0);
    // Asks for the flinch, so that its absence below is due to the zero hit points and not to a
    // missing request.
    dying.presentation.hitAnim = true;
    EntityPresentationCtrl::underattack(dying);
    EXPECT_FALSE(dying.presentation.root->isActive());
    // Neither the root nor the picture inside it may be left with a tween.
    EXPECT_FALSE(Engine::hasTweens(dying.presentation.root) || Engine::hasTweens(dying.presentation.jolted()));
    EXPECT_NE(dying.presentation.animator->current(), "Hurt");

    // Its view has no state for three hit points, so the flinch shows.
    Entity living = made("Test/Parts", 3);
    living.presentation.hitAnim = true;
    EntityPresentationCtrl::underattack(living);
    EXPECT_TRUE(living.presentation.root->isActive());
    EXPECT_EQ(living.presentation.animator->current(), "Hurt");
    const Engine::NodeRef& picture = living.presentation.jolted();
    EXPECT_TRUE(Engine::hasTweens(picture));
    // Long enough for both tweens to end. A remainder in position or rotation would add up over
    // repeated hits.
    runFor(0.4);
    // The bob and the wobble end where they began.
    EXPECT_NEAR(picture->position().y, 0, 0.001f);
    EXPECT_NEAR(picture->rotation().z, 0, 0.001f);
}

TEST(AnimHelperTest, FramesBecomeSecondsAtTheAnimationsSpeed) {
    // 30 frames at 60 per second last 0.5 seconds; at twice the speed the same frames take 0.25.
    EXPECT_FLOAT_EQ(AnimHelper::calcTiming(30, 1, 60), 0.5f);
    EXPECT_FLOAT_EQ(AnimHelper::calcTiming(30, 2, 60), 0.25f);
}
