/*
 * Follows an emitter through its charges, its lock and its end. The tests call Emit::exe directly
 * and move the clock, either with the game running, so that timers act frame by frame, or with the
 * mode closed, so that the elapsed time is worked out on return. Both ways have to agree on
 * charges and lock. Most tests use an emitter at the board's middle, and a saved board links the
 * time before leaving to the time after.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Engine/core/Time.h"
#include "Engine/tween/Tween.h"
#include "GameMerge/MergeTest.h"
#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/MapQuery.h"
#include "GameMerge/emit/Emit.h"
#include "GameMerge/emit/EmitStateAnim.h"
#include "GameMerge/emit/EmitSys.h"
#include "GameMerge/emit/UiEntityCd.h"
#include "GameMerge/save/MapPersist.h"

using namespace GameMerge;
using Engine::DateTime;
using Engine::Vec2i;

namespace {

/// The fixture's locking emitter: 2 charges, a 600 s lock after the last, one charge back every 120 s.
constexpr const char* Locking = "001_001";
/// Two charges, then it is used up.
constexpr const char* UsedUp = "002_001";

// Emitters are looked up again with at(3, 4) after comeBackAfter, because entering builds the
// board's items anew from the save.
class MergeEmitTest : public MergeTest {
protected:
    /// An empty board with one emitter at (3, 4).
    EntityPtr enterWith(const char* id) {
        enter();
        // Entering fills the board by itself, so it is emptied first to leave the emitter alone on
        // it.
        MapTraversal::allEntities([](const EntityPtr& e) { EntityPool::destroy(e); });
        return put(id, 3, 4);
    }
    /// Leaves the board with its save, lets the clock run on while the mode is closed, and comes back.
    void comeBackAfter(double seconds) {
        MapPersist::save();
        leave();
        // The clock jumps after the mode is left and before it is entered, so no frame of the
        // board sees the time pass.
        Engine::Time::skip(seconds);
        enter();
    }
    static bool looksReady(const Entity& e) {
        // Both signs are needed: a running tween on the item and an active effect.
        return Engine::hasTweens(e.presentation.main) && e.presentation.emitEffect &&
               e.presentation.emitEffect->isActive();
    }
};

} // namespace

TEST_F(MergeEmitTest, AnEmitterProducesOntoTheNearestEmptyCellHoweverFar) {
    const EntityPtr emitter = enterWith(Locking);
    fillBoard();
    // The corner is 5 tiles from the emitter, with filled cells all around it.
    EntityPool::destroy(at(6, 8));
    ASSERT_TRUE(Emit::exe(emitter));
    // The item belongs to its cell at once, while its view is still on the way.
    const EntityPtr made = at(6, 8);
    ASSERT_TRUE(made);
    EXPECT_THAT(made->id, testing::AnyOf("201_001", "202_001"));
    EXPECT_EQ(emitter->emit->count.current, 1);
    EXPECT_EQ(Engine::Vec2(made->presentation.root->position()), Map::getCell({3, 4})->presentation.localPos)
        << "it starts from the emitter";
    game->run("wait 1");
    EXPECT_EQ(Engine::Vec2(made->presentation.root->position()), Map::getCell({6, 8})->presentation.localPos);

    // A refusal must cost nothing, so the count stays at 1.
    EXPECT_FALSE(Emit::exe(emitter)) << "a full board takes nothing";
    EXPECT_EQ(emitter->emit->count.current, 1);
}

TEST_F(MergeEmitTest, TheLastChargeLocksTheEmitterAndRegenerationRunsMeanwhile) {
    const EntityPtr emitter = enterWith(Locking);
    EXPECT_TRUE(looksReady(*emitter));
    const DateTime start = DateTime::now();
    ASSERT_TRUE(Emit::exe(emitter));
    EXPECT_EQ(emitter->emit->cdTime2, start) << "regeneration starts when the emitter leaves its full charges";
    // The second charge is the last: the count reaches 0, which starts the 600 s lock and puts up
    // the ring.
    ASSERT_TRUE(Emit::exe(emitter));
    EXPECT_FALSE(emitter->emit->enabled);
    EXPECT_FALSE(looksReady(*emitter));
    ASSERT_TRUE(emitter->presentation.cd);
    EXPECT_FALSE(Emit::exe(emitter)) << "no charge and locked";

    // Just over one period of 120 s. The charge that comes back does not open the lock, so
    // producing is still refused.
    game->run("wait 121");
    EXPECT_EQ(emitter->emit->count.current, 1) << "one charge back, still locked";
    EXPECT_FALSE(emitter->emit->enabled);
    EXPECT_FALSE(Emit::exe(emitter));
}

TEST_F(MergeEmitTest, ChargesAndTheLockCarryOnWhileTheModeIsClosed) {
    enterWith(Locking);
    Emit::exe(at(3, 4));
    Emit::exe(at(3, 4));
    const DateTime locked = DateTime::now();

    // 2.5 periods later: two charges back, half a period carried over, and the lock runs on with its ring.
    comeBackAfter(300);
    const EntityPtr emitter = at(3, 4);
    ASSERT_TRUE(emitter && emitter->emit);
    // 300 s hold two full periods of 120 s.
    EXPECT_EQ(emitter->emit->count.current, 2);
    // cdTime2 moves on by the periods paid out, 2 * 120 = 240 s, and not to the present, so 300 -
    // 240 = 60 s remain towards the next.
    EXPECT_NEAR(DateTime::now() - emitter->emit->cdTime2, 60, 0.2);
    EXPECT_FALSE(emitter->emit->enabled);
    ASSERT_TRUE(emitter->presentation.cd);
    // About 300 of the 600 s are left, so the ring is half full.
    EXPECT_NEAR(emitter->presentation.cd->val->fillAmount, (600 - (DateTime::now() - locked)) / 600, 0.01);
    EXPECT_FALSE(looksReady(*emitter));

    // The lock ended while the mode was closed: enabled at once, without a ring.
    comeBackAfter(400);
    // 300 + 400 = 700 s have passed, more than the lock's 600.
    EXPECT_TRUE(at(3, 4)->emit->enabled);
    EXPECT_FALSE(at(3, 4)->presentation.cd);
    EXPECT_TRUE(looksReady(*at(3, 4)));
    EXPECT_TRUE(Emit::exe(at(3, 4)));
}

TEST_F(MergeEmitTest, TheLockEndsOnItsOwnAndSavesTheBoard) {
    const EntityPtr emitter = enterWith(Locking);
    Emit::exe(emitter);
    Emit::exe(emitter);
    comeBackAfter(590);
    ASSERT_FALSE(at(3, 4)->emit->enabled);
    // comeBackAfter has written this file itself. With it removed, its return shows that the end
    // of the lock saved the board.
    std::filesystem::remove(data / "user/merge_map.xml");
    // 10 s of the lock are left.
    game->run("wait 11");
    EXPECT_TRUE(at(3, 4)->emit->enabled);
    EXPECT_FALSE(at(3, 4)->presentation.cd);
    EXPECT_THAT(readData("user/merge_map.xml"), testing::HasSubstr(Locking));
}

TEST_F(MergeEmitTest, AClockSetBackCountsAsNoTimePassed) {
    const EntityPtr emitter = enterWith(Locking);
    Emit::exe(emitter);
    Emit::exe(emitter);
    // As if the device's clock had been put back half an hour since then.
    emitter->emit->cdTime = emitter->emit->cdTime2 = DateTime::now().plusSeconds(1800);
    comeBackAfter(0);
    const EntityPtr restored = at(3, 4);
    // Both times lie 1800 s ahead; the negative time since then gives no charge and takes none
    // away.
    EXPECT_EQ(restored->emit->count.current, 0);
    // Regeneration starts over from now. Otherwise the first charge would wait for the 1800 s as
    // well, and the check after 121 s would fail.
    EXPECT_NEAR(DateTime::now() - restored->emit->cdTime2, 0, 0.2);
    ASSERT_TRUE(restored->presentation.cd);
    // Unadjusted, 1800 + 600 = 2400 s would be left; a full ring stands for 600.
    EXPECT_NEAR(restored->presentation.cd->val->fillAmount, 1, 0.01) << "the lock is no longer than it was";
    game->run("wait 121");
    EXPECT_EQ(restored->emit->count.current, 1);
}

TEST_F(MergeEmitTest, AUsedUpEmitterLeavesTheBoardWithItsLastOutput) {
    const EntityPtr emitter = enterWith(UsedUp);
    ASSERT_TRUE(Emit::exe(emitter));
    ASSERT_TRUE(Emit::exe(emitter));
    EXPECT_EQ(emitter->cell, nullptr);
    EXPECT_EQ(at(3, 4), nullptr);
    // The two outputs; the emitter has gone without waiting for its view to shrink.
    EXPECT_EQ(itemCount(), 2);
    EXPECT_THAT(readData("user/merge_map.xml"), testing::Not(testing::HasSubstr(UsedUp)));
    // Kept so that the end of the view can be seen: the reference turns empty once the node is
    // gone.
    const Engine::NodeRef view = emitter->presentation.root;
    game->run("wait 0.5");
    EXPECT_FALSE(view) << "it shrinks away and is gone";
}

TEST_F(MergeEmitTest, AWebbedEmitterShowsNoReadyLookButRegenerates) {
    const EntityPtr emitter = enterWith(Locking);
    Emit::exe(emitter);
    emitter->presentation.spiderWeb = Engine::Node::create("Web", emitter->presentation.root);
    // The web is set straight on the field, so the look has to be refreshed by hand.
    EmitStateAnim::update(*emitter);
    EXPECT_FALSE(looksReady(*emitter));
    game->run("wait 121");
    // One charge was left, and one came back after 120 s.
    EXPECT_EQ(emitter->emit->count.current, 2);
}
