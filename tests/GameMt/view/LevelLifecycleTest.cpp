/*
 * Follows a level from scene load through play, undo and release, and checks that its state does
 * not outlive it. Loading the Game scene builds the board at once, but the first flow and its hint
 * search run only after the start's delay, which is why tests wait SettledSeconds before they
 * expect hints or a recorded snapshot. The state lies in singletons and statics that survive a
 * scene change, so the release has to empty them, and levelIsEmpty looks at them together.
 */
#include <gmock/gmock.h>

#include "Common/dialogue/Dialogue.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFoundation.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "GameMt/rules/hint/HintSearch.h"
#include "GameMt/rules/snapshot/Record.h"
#include "GameMt/rules/special/BombOrder.h"
#include "GameMt/rules/special/GunTargetAllot.h"
#include "GameMt/rules/swap/Swap.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/ResourcesCache.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/level/Init.h"
#include "GameMt/view/level/Uninit.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt;
using testing::HasSubstr;

namespace {

class LevelLifecycleTest : public GameTest {
protected:
    /// Past the start's delay, the first move flow and its hint search.
    static constexpr double SettledSeconds = Init::StartDelaySeconds + 2;

    // Covers the containers and counters a level fills; state added to a level belongs in this
    // check too, or a leftover goes unseen. GameRet is not among them, because the result outlives
    // the release.
    static bool levelIsEmpty() {
        return Map::ins().data.empty() && Map::ins().entities.empty() && Map::ins().emitter.empty() &&
               PlayerMgr::ins().local.passTarget.collection.empty() && RecordData::ins().data.empty() &&
               HintCalc::ins().result.empty() && !HintSearch::running() && MgrBomb::ins().data.empty() &&
               BombOrderCalc::ins().q.empty() && SwapMemory::ins().data.empty() && GunTargetAllot::targets.empty() &&
               EliminateFoundation::counter == 0 && StarRating::ins().score == 0 && EffectCache::ins().data.empty() &&
               ResourcesCache::ins().data.empty() && PortalMgr::ins().data.empty() && ConveyorMgr::ins().data.empty() &&
               !EffectEmitter::parent;
    }
};

} // namespace

TEST_F(LevelLifecycleTest, TheBoardIsCentredAndResolvedOnceTheStartsDelaysHavePassed) {
    start({}, "../level_test/mech_swap");
    ASSERT_EQ(Scenes::activeName(), "Game");
    EXPECT_FALSE(Map::ins().data.empty());
    EXPECT_FALSE(ResourcesCache::ins().data.empty());
    EXPECT_EQ(GameRet::ins().ret, GameRetType::None);
    game->wait(0.1);
    const Vec3 top = Scenes::find("Canvas/World/Border1")->worldPosition();
    const Vec3 bottom = Scenes::find("Canvas/World/Border2")->worldPosition();
    EXPECT_EQ(Scenes::find("Canvas/World/Board")->worldPosition(), (top + bottom) * 0.5f);
    // The board exists, but no snapshot does: recording waits for the first flow.
    EXPECT_TRUE(RecordData::ins().data.empty());

    game->wait(SettledSeconds);
    // The first flow has stood the board still, searched its hints and recorded it.
    EXPECT_FALSE(HintCalc::ins().result.empty());
    EXPECT_EQ(RecordData::ins().data.size(), 1u);
}

TEST_F(LevelLifecycleTest, TheReleaseEmptiesEverythingAndTheNextStartBeginsClean) {
    start({}, "../level_test/mech_swap");
    game->wait(SettledSeconds);
    // What a move in the middle would leave behind.
    Entity& piece = *Map::ins().entities.front();
    // Planted by hand, since a board at rest might not show whether the release clears these
    // containers.
    SwapMemory::ins().data.push_back(&piece);
    BombOrderCalc::ins().q.push_back({.cell = piece.cell});
    GunTargetAllot::targets.push_back(&piece);
    MgrBomb::ins().data.push_back(&piece);
    EliminateFoundation::counter = 3;
    StarRating::ins().score = 120;
    // Moves the counter off 0, so the reset checked after the next start is a real one.
    IdGen::ins().get();
    GameRet::ins().ret = GameRetType::Win;
    ASSERT_FALSE(levelIsEmpty());

    Uninit::exe();
    EXPECT_TRUE(levelIsEmpty());
    EXPECT_EQ(Tweens::liveCount(), 0);
    // The result travels on to the next scene.
    EXPECT_EQ(GameRet::ins().ret, GameRetType::Win);

    Scenes::load("Game");
    game->wait(0.1);
    EXPECT_EQ(IdGen::ins().count, 0);
    // Win survived the release; the start of the next level is what resets it.
    EXPECT_EQ(GameRet::ins().ret, GameRetType::None);
    EXPECT_EQ(Map::ins().data.size(), 11u);
    EXPECT_EQ(RecordData::ins().data.size(), 0u);
    game->wait(SettledSeconds);
    EXPECT_EQ(RecordData::ins().data.size(), 1u);
}

TEST_F(LevelLifecycleTest, AnUndoShowsTheBoardMovesGoalsAndStarsAsTheyWere) {
    start({}, "../level_test/mech_swap");
    game->wait(SettledSeconds);
    Player& player = PlayerMgr::ins().local;
    const int moves = player.step.current;
    // Copied out by value, so setting the goal to 0 below leaves remaining as the number to come
    // back to.
    const auto [goal, remaining] = *player.passTarget.collection.begin();
    const int stars = StarRating::ins().getStar();
    // A move that the undo takes back, shown on the HUD.
    --player.step.current;
    player.passTarget.collection[goal] = 0;
    StarRating::ins().score = 5000;
    // Records the altered state as a second snapshot after the one from the first flow, so recover
    // has an earlier one to return to.
    Rollback::save();
    Ui::UiMain& hud = Ui::UiMain::ins();
    // The HUD shows the altered values first; otherwise matching text after the undo would prove
    // nothing.
    hud.step.refresh();
    hud.goal->refresh();
    hud.starRating.refreshAnim();
    // The views that the move left astray.
    for (const auto& row : Map::ins().data)
        for (const auto& cell : row)
            if (cell->entity && cell->entity->presentation.root)
                cell->entity->presentation.root->setPosition(Vec3(999));

    Rollback::recover();
    EXPECT_EQ(hud.step.txt->text(), std::to_string(moves));
    EXPECT_EQ(hud.goal->items.at(goal).count->text(), std::to_string(remaining));
    EXPECT_FALSE(hud.goal->items.at(goal).completeFlag->isActive());
    // With stars = 2, for example, indexes 0 and 1 must have state 1 and the rest 0.
    for (size_t i = 0; i < hud.starRating.stars.size(); ++i)
        EXPECT_EQ(hud.starRating.stars[i].state, static_cast<int>(i) < stars ? 1 : 0) << i;
    int placed = 0;
    for (const auto& row : Map::ins().data) {
        for (const auto& cell : row) {
            const Entity* piece = cell->entity;
            // A piece spread over several cells or part of a coalition need not sit at its cell's
            // own position, so it is passed over.
            if (!piece || !piece->presentation.root || piece->cellsExpanded || piece->coalition) continue;
            EXPECT_EQ(piece->presentation.root->position(), cell->presentation.localPos);
            ++placed;
        }
    }
    // Guards against the loop having skipped everything and checked nothing.
    EXPECT_GT(placed, 0);
}

TEST_F(LevelLifecycleTest, AnEntryDialogueOpensOnThePopupLayerAndHoldsTheLevelBackUntilItEnds) {
    Param::ins().dialogueId_enter = "1";
    start({}, "../level_test/mech_swap");
    // Cleared once the level has started, so it cannot open a dialogue in a later start.
    Param::ins().dialogueId_enter.clear();
    const NodeRef popups = Ui::UiMain::ins().popup.root;
    const Ref<Home::UiDialogue> talk = popups->firstBelow<Home::UiDialogue>();
    ASSERT_TRUE(talk);
    EXPECT_FALSE(Ui::UiMain::ins().root->tryFind("GoalPrompt"));
    game->wait(SettledSeconds);
    EXPECT_TRUE(RecordData::ins().data.empty());

    game->tap(talk->btnSkip->node());
    EXPECT_TRUE(Ui::UiMain::ins().root->tryFind("GoalPrompt"));
    game->wait(SettledSeconds);
    EXPECT_EQ(RecordData::ins().data.size(), 1u);
}

TEST_F(LevelLifecycleTest, LeavingBeforeTheFirstFlowRunsNothingOfTheLevelAfterwards) {
    start({}, "../level_test/mech_swap");
    // The first flow is still to come, so it is pending when the scene changes.
    game->wait(0.5);
    Scenes::load("Pantry");
    // Long enough for a timer left over from the level to fire and fill something again.
    game->wait(SettledSeconds);
    EXPECT_EQ(Scenes::activeName(), "Pantry");
    EXPECT_TRUE(levelIsEmpty());
}

TEST_F(LevelLifecycleTest, AMissingOrMalformedLevelIsOneClearErrorAndThePlayerGoesBack) {
    // 999 gets no file here, while bad has one cut off in the middle of its data.
    writeData("config/game_level/level/bad.tmx", "<map><layer name='0'><data>1,2,");
    for (const std::string level : {"999", "bad"}) {
        SCOPED_TRACE(level);
        std::vector<std::string> errors;
        // The first pass starts the game itself; the second reuses it and loads the scene again
        // with the other id.
        if (!game) {
            errors = [&] {
                setup.keepGoing = true;
                start({}, level);
                return game->collectErrors([&] { game->wait(0.1); });
            }();
        } else {
            errors = game->collectErrors([&] {
                Param::ins().id = level;
                Scenes::load("Game");
                game->wait(0.1);
            });
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors.front(), HasSubstr("config/game_level/level/" + level + ".tmx: "));
        EXPECT_TRUE(levelIsEmpty());
        // Being sent back also readies the next pass, which loads Game anew from there.
        EXPECT_TRUE(game->waitUntil([] { return Scenes::activeName() == Param::ins().sceneId; }));
    }
}
