/*
 * Plays the prop bar of a running level through real taps and checks what a prop costs, when it is
 * put down and how the board is locked meanwhile. The fixture starts the level and waits for its
 * flow to finish; a test then arms a prop by tapping its button and aims it by tapping a cell, or
 * confirms it with the use button. Bar, account, flow and node tree are singletons shared with the
 * game, so results are read straight from them. Using a prop starts a flow, and a test that goes
 * on afterwards has to wait for that flow to end first.
 */
#include <gtest/gtest.h>

#include "Common/account/Account.h"
#include "Common/ui/Dialogs.h"
#include "Engine/scene/Scenes.h"
#include "GameMt/Ui/UiHighLight.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/snapshot/Record.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/Speak.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/level/Init.h"
#include "GameMt/view/touch/UiTouch.h"
#include "support/GameTest.h"
#include "support/HeardClips.h"

using namespace Engine;
using namespace GameMt;

namespace {

/// Level 001 standing still after its start, with the account's first props on the bar.
class PropBarTest : public GameTest {
protected:
    PropBarTest() {
        start({}, "../level_test/mech_swap");
        settle();
    }

    static Ui::UiProp& bar() { return Ui::UiMain::ins().prop; }
    // Looks the button up by prop type, not by its place in the row. It returns a reference and so
    // has no null to give back: an unknown type throws, which fails the running test.
    static Ui::UiPropButton& button(PropType type) {
        for (const auto& b : bar().buttonList.buttons)
            if (b->type == type) return *b;
        throw std::runtime_error("no such button");
    }
    static int count(PropType type) { return Common::Account::ins().propCount.get(type); }
    static bool idle() { return FlowState::ins().isComplete; }

    // Waits for the flow to complete, with a limit of 20. The ASSERT returns only from this
    // helper, so after a timeout the test is marked failed but its body still runs on.
    void settle() const { ASSERT_TRUE(game->waitUntil(idle, 20)); }
    void arm(PropType type) const { game->tap(button(type).btn->node()); }
    // The cell's position is local to the board and goes through the board root's own transform,
    // so the tap still hits the cell while the root hangs under the highlight.
    void tapCell(Coord coord) const {
        const Cell& cell = *MapHelper::getCell(coord);
        game->tap(Vec2(MapNode::ins().root->toWorld(cell.presentation.localPos)));
    }
    /// A cell of the level's shape holding a plain piece.
    static Coord plainCell() {
        // This value is returned if no cell qualifies. Callers pass the result straight on, so the
        // level must hold at least one such cell.
        Coord found{-1, -1};
        // Returning true continues the walk and false ends it, so the first match in traversal
        // order wins. The same predicate that the bar's touch uses decides, so the tap is sure to
        // be accepted as a target.
        MapTraversal::allCellsWhile([&](Cell& cell) {
            if (!cell.entity || !Ui::UiPropTouch::can(&cell)) return true;
            found = cell.coord;
            return false;
        });
        return found;
    }
};

} // namespace

TEST_F(PropBarTest, EachCellPropIsChargedOnceAndKeepsTheBoardLockedUntilItsFlowEnds) {
    // The four props are used one after another on the same level, so each pass has to leave the
    // bar unarmed and the flow complete for the next one.
    for (const PropType type : {PropType::Hammer, PropType::AttackH, PropType::AttackV, PropType::AttackPath}) {
        SCOPED_TRACE(std::string(nameOf(type)));
        const int before = count(type);
        // Remembered to show at the end of the pass that a prop does not cost the player a move.
        const int steps = PlayerMgr::ins().local.step.current;
        arm(type);
        EXPECT_TRUE(bar().armed());
        // The Hammer button stands for the row here: it is disabled while a prop is armed,
        // whichever of the four that is.
        EXPECT_FALSE(button(PropType::Hammer).btn->interactable);
        tapCell(plainCell());

        EXPECT_FALSE(bar().armed());
        // The charge falls with the tap on the cell, before the flow has ended; the same count is
        // checked again after settling to catch a second charge.
        EXPECT_EQ(count(type), before - 1);
        EXPECT_EQ(button(type).txtCount->text(), std::to_string(before - 1));
        // During the wind-up the board takes no swap, and a second prop armed now is not used.
        EXPECT_FALSE(idle());
        // With its root inactive, the layer that takes swaps gets no touches.
        EXPECT_FALSE(UiTouch::ins().root->isActive());
        // Read anew, because in the first pass the prop in use is the Hammer itself and its count
        // has just dropped.
        const int hammers = count(PropType::Hammer);
        arm(PropType::Hammer);
        tapCell(plainCell());
        // The second prop stays armed and uncharged: a tap on a cell is ignored until the running
        // flow is complete.
        EXPECT_TRUE(bar().armed());
        EXPECT_EQ(count(PropType::Hammer), hammers);

        settle();
        // The Hammer armed during the wind-up is still in hand. Without this the next pass would
        // begin with an armed bar.
        bar().end();
        EXPECT_EQ(count(type), before - 1);
        EXPECT_EQ(PlayerMgr::ins().local.step.current, steps);
    }
    // The counts are saved.
    Common::Account::ins().propCount.set(PropType::Hammer, 0);
    // Loading has to replace the zero set in memory with the stored count. That is 2: the Hammer
    // began at 3 and was charged once, in the first pass, while the later attempts to use it were
    // refused.
    Common::AccountPersist::load();
    EXPECT_EQ(count(PropType::Hammer), 2);
}

TEST_F(PropBarTest, ATapOffTheBoardPutsTheArmedPropDownWithoutUsingIt) {
    arm(PropType::AttackV);
    // A point 20 units in from the canvas's maximum corner, clear of the board.
    game->tap(Vec2(Scenes::find("Canvas")->worldRect().max - Vec2(20)));
    EXPECT_FALSE(bar().armed());
    EXPECT_TRUE(idle());
    EXPECT_EQ(count(PropType::AttackV), 3);
    EXPECT_TRUE(button(PropType::Hammer).btn->interactable);

    // An armed reshuffle is only put down by a tap on the board.
    arm(PropType::Rearrange);
    // The reshuffle has no cell to aim at, so it waits for the use button instead of a tap on the
    // board.
    EXPECT_TRUE(bar().buttonUse.root->isActive());
    tapCell(plainCell());
    EXPECT_FALSE(bar().armed());
    EXPECT_TRUE(idle());
    EXPECT_EQ(count(PropType::Rearrange), 3);
}

TEST_F(PropBarTest, AnArmedPropStandsAboveTheMaskWithTheBoardOnlyForACellProp) {
    // The references and the place in the row are taken before arming, because arming moves these
    // nodes to another parent.
    const NodeRef lifted = Ui::UiMain::ins().highLight.root;
    const NodeRef board = MapNode::ins().root;
    const NodeRef boardParent = board->parent();
    const NodeRef hammer = button(PropType::Hammer).root;
    const NodeRef row = hammer->parent();
    const int place = hammer->siblingIndex();

    arm(PropType::Hammer);
    // The use button's node is lifted for the Hammer too, although a cell prop is fired by tapping
    // a cell.
    for (const NodeRef& node : {hammer, bar().propDescription.root, board, bar().touch.root, bar().buttonUse.root})
        EXPECT_EQ(node->parent(), lifted) << node->name;
    game->wait(Ui::UiHighLight::FadeSeconds);
    EXPECT_TRUE(Ui::UiMain::ins().highLight.mask->node()->isShown());
    game->tap(Vec2(Scenes::find("Canvas")->worldRect().max - Vec2(20)));
    EXPECT_EQ(board->parent(), boardParent);
    EXPECT_EQ(hammer->parent(), row);
    // The same parent is not enough: a button put back at the end of its siblings would change the
    // order of the row.
    EXPECT_EQ(hammer->siblingIndex(), place);
    EXPECT_FALSE(Ui::UiMain::ins().highLight.mask->node()->isShown());

    arm(PropType::Rearrange);
    EXPECT_EQ(bar().buttonUse.root->parent(), lifted);
    // The reshuffle leaves the board where it is, below the mask, since no cell has to be picked.
    EXPECT_EQ(board->parent(), boardParent);
    game->tap(bar().buttonUse.root);
    // Once the prop is used, no lifted node may remain on the list of those to put back. The count
    // is already down here, without waiting for the flow.
    EXPECT_TRUE(Ui::UiHighLightCtrl::ins().saveItems.empty());
    EXPECT_EQ(count(PropType::Rearrange), 2);
}

TEST_F(PropBarTest, ACellPropTakesCoveredBlocksButNotABareBlockOrNoCell) {
    Entity block, cover, pad;
    block.skill.type = SkillType::Block;
    Cell bare, covered, padded, plain;
    // The three cells share one block and differ only in their layers, so a different answer can
    // come only from the layers above or below it.
    bare.entity = covered.entity = padded.entity = &block;
    covered.entityLayers = {&cover};
    padded.entityLayersNegative = {&pad};
    // This entity keeps its default skill type, which makes the cell a plain target without any
    // layers.
    plain.entity = &cover;
    EXPECT_FALSE(Ui::UiPropTouch::can(nullptr));
    EXPECT_FALSE(Ui::UiPropTouch::can(&bare));
    EXPECT_TRUE(Ui::UiPropTouch::can(&covered));
    EXPECT_TRUE(Ui::UiPropTouch::can(&padded));
    EXPECT_TRUE(Ui::UiPropTouch::can(&plain));
    const Cell empty;
    EXPECT_FALSE(Ui::UiPropTouch::can(&empty));
}

TEST_F(PropBarTest, TheUndoBeforeAnyMoveSaysSoAndAPropWithNoneLeftDescribesItself) {
    arm(PropType::Rollback);
    // At the start there is nothing to take back, so the tap opens a speech bubble in place of
    // arming the prop, and the count stays at 3.
    EXPECT_FALSE(bar().armed());
    EXPECT_EQ(count(PropType::Rollback), 3);
    const auto bubble = button(PropType::Rollback).root->firstBelow<UiSpeak>();
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->text->text().empty());
    // The undo stands at the row's end; its bubble is still read whole.
    game->wait(0.5);
    EXPECT_LE(bubble->root->worldRect().max.x, Scenes::find("Canvas")->worldRect().max.x);
    game->wait(1.6);
    // About 2.1 seconds after the tap the bubble has removed itself.
    EXPECT_FALSE(button(PropType::Rollback).root->firstBelow<UiSpeak>());

    Common::Account::ins().propCount.set(PropType::Hammer, 0);
    // The count was changed in the account directly, so the row is refreshed by hand before its
    // button is tapped.
    bar().buttonList.refresh();
    arm(PropType::Hammer);
    EXPECT_FALSE(bar().armed());
    const auto description = Ui::UiMain::ins().root->firstBelow<Common::UIDescription>();
    ASSERT_TRUE(description);
    // The description has to contain the digit of the count that was just set.
    EXPECT_NE(description->text->text().find('0'), std::string::npos);
}

TEST_F(PropBarTest, AWinPutsAnArmedPropDown) {
    arm(PropType::Hammer);
    Flow::ins().win();
    // Checked straight after the call, with no frame in between: the win itself has to disarm the
    // bar and enable its buttons again.
    EXPECT_FALSE(bar().armed());
    EXPECT_TRUE(button(PropType::Hammer).btn->interactable);
}

TEST_F(PropBarTest, TheRowHasTwoPlacesAndMakesRoomForTheLauncherOnlyOnce) {
    Ui::UiPropButtonList& list = bar().buttonList;
    const float restY = list.root->position().y;
    list.retract();
    // The second call must not add to the first. The row ends one retract distance below its rest,
    // not two.
    list.retract();
    game->wait(0.5);
    EXPECT_FLOAT_EQ(list.root->position().y, restY - Ui::UiPropButtonList::retractDistance);
    list.retract2();
    game->wait(0.5);
    EXPECT_FLOAT_EQ(list.root->position().y, restY);

    const float startX = button(PropType::Hammer).root->position().x;
    // Taps an arrow, waits for the slide and returns the distance from the starting place, not
    // from the last one. A repeated -100 therefore means that the second tap moved nothing, where
    // a further step would give -200.
    const auto shiftTo = [&](const char* arrow) {
        game->tap(list.root->find(arrow));
        game->wait(0.5);
        return button(PropType::Hammer).root->position().x - startX;
    };
    EXPECT_FLOAT_EQ(shiftTo("btnLeft"), 0);
    EXPECT_FLOAT_EQ(shiftTo("btnRight"), -100);
    EXPECT_FLOAT_EQ(shiftTo("btnRight"), -100);
    EXPECT_FLOAT_EQ(shiftTo("btnLeft"), 0);
}

TEST_F(PropBarTest, TheReshuffleAndTheUndoAreHeardAndAnUndoWithNothingToTakeBackIsNot) {
    // Has to exist before the first tap, since the counts below are read from it.
    const HeardClips heard(Sound::ins().sound);
    const auto times = [&](const char* clip) { return heard.times(clip); };
    arm(PropType::Rearrange);
    game->tap(bar().buttonUse.root);
    settle();
    EXPECT_EQ(times("Game/audio/sound/prop/shuffle/1"), 1);

    arm(PropType::Rollback);
    EXPECT_EQ(times("Game/audio/sound/prop/undo/1"), 0) << "no move made yet";
    // Leaves the bar unarmed for the second attempt, whatever the first tap did.
    bar().end();
    // A second snapshot stands for a move made since the start.
    Rollback::save();
    arm(PropType::Rollback);
    // With a move to take back, the undo is armed like the reshuffle and its clip is heard once
    // the use button is tapped.
    game->tap(bar().buttonUse.root);
    settle();
    EXPECT_EQ(times("Game/audio/sound/prop/undo/1"), 1);
}
