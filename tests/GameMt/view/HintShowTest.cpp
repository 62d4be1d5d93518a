/*
 * Checks how found moves are presented: HintCtrl waits out an idle time, then hands the entries of
 * HintCalc's result to HintShow one after another, and HintShow animates the pieces and outlines
 * the shape. settle runs a level until the search has filled that result. stop ends both the
 * waiting and the display, so tests call it before showing a hint of their own.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "GameMt/view/hint/HintCtrl.h"
#include "GameMt/view/hint/HintShow.h"
#include "GameMt/view/level/Init.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt;

namespace {

std::vector<Cell*> cells(std::initializer_list<Coord> coords) {
    std::vector<Cell*> found;
    for (const Coord coord : coords) found.push_back(MapHelper::getCell(coord));
    return found;
}

// Counts active children alone, since a cached piece may remain under the hint node switched off.
int activeOutlinePieces() {
    const auto pieces = MapNode::ins().hint->children();
    return static_cast<int>(std::ranges::count_if(pieces, [](const NodeRef& piece) { return piece->isActive(); }));
}

class HintShowTest : public GameTest {
protected:
    /// Past the start's delay, the first move flow and its hint search, which starts the idle wait.
    void settle() {
        start({}, "../level_test/mech_swap");
        game->wait(Init::StartDelaySeconds + 2);
        ASSERT_FALSE(HintCalc::ins().result.empty());
    }
};

} // namespace

TEST_F(HintShowTest, AfterTheIdleWaitTheMovesAreShownInTurnAndWrapped) {
    settle();
    std::vector<HintCalcRetItem>& results = HintCalc::ins().result;
    results.resize(3);
    HintCtrl& ctrl = HintCtrl::ins();
    // Starting at the last of three makes the second hint prove the wrap to index 0.
    ctrl.idx = 2;
    ctrl.start();
    game->wait(HintCtrl::IdleSeconds - 0.1);
    EXPECT_FALSE(HintShow::item);

    const float cycle = HintCtrl::ShownSeconds + HintCtrl::PauseSeconds;
    for (const int expected : {2, 0, 1, 2}) {
        // The loop enters 0.1 s before a hint is due, so 0.2 s lands 0.1 s into it; the rest of
        // the cycle restores the same lead for the next pass.
        game->wait(0.2);
        ASSERT_TRUE(HintShow::item);
        EXPECT_EQ(HintShow::item->shapeCoords, results[static_cast<size_t>(expected)].shapeCoords);
        EXPECT_GT(activeOutlinePieces(), 0);
        game->wait(cycle - 0.2);
    }
    // Between hints the outline has faded and gone back to the cache.
    game->wait(0.1 + HintCtrl::ShownSeconds + HintShowBorder::FadeSeconds + 0.05);
    EXPECT_EQ(activeOutlinePieces(), 0);
}

TEST_F(HintShowTest, StopPutsThePiecesBackAtOnceButLeavesAPieceThatHasLeftItsCell) {
    settle();
    HintCalcRetItem hint = HintCalc::ins().result.front();
    ASSERT_GE(hint.entities.size(), 3u);
    HintCtrl::ins().stop();
    HintShow::show(hint);
    game->wait(0.4);
    Entity& stays = *hint.entities[0];
    Entity& gone = *hint.entities[1];
    EXPECT_NE(stays.presentation.root->scale(), Vec3(1));
    // As if a move had taken the piece away.
    Cell& left = *gone.cell;
    // gone.cell still points here; the cell's own entity is what tells that the piece has left.
    left.entity = nullptr;
    const Vec3 goneAt = gone.presentation.root->position();

    HintCtrl::ins().stop();
    // The cell gets its piece back so the board is consistent for the checks and the second of
    // play below.
    left.entity = &gone;
    EXPECT_FALSE(HintShow::item);
    EXPECT_EQ(stays.presentation.root->scale(), Vec3(1));
    EXPECT_EQ(stays.presentation.root->position(), stays.cell->presentation.localPos);
    if (hint.from && hint.from->entity) {
        EXPECT_EQ(hint.from->entity->presentation.root->position(), hint.from->presentation.localPos);
    }
    EXPECT_EQ(gone.presentation.root->position(), goneAt);
    EXPECT_EQ(activeOutlinePieces(), 0);
    // Nothing runs on: the pieces stand still.
    game->wait(1);
    EXPECT_EQ(stays.presentation.root->scale(), Vec3(1));
}

TEST_F(HintShowTest, StopDuringTheIdleWaitCancelsIt) {
    settle();
    HintCtrl::ins().start();
    game->wait(2);
    HintCtrl::ins().stop();
    // Counted from the stop, this outlasts a whole idle wait, so a timer left running would have
    // shown a hint.
    game->wait(HintCtrl::IdleSeconds + 1);
    EXPECT_FALSE(HintShow::item);
    EXPECT_EQ(activeOutlinePieces(), 0);
}

TEST_F(HintShowTest, EveryOpenSideOfAShapeIsOutlinedOnce) {
    settle();
    struct Case {
        const char* name;
        std::vector<Cell*> shape;
        size_t sides;
    };
    // Four sides a cell, less two for each pair of neighbours. Three in a line: 12 - 4 = 8. The L
    // has five cells and four pairs: 20 - 8 = 12. The square has four of each: 16 - 8 = 8.
    const Case cases[] = {
        {"a tap hint's own cell", cells({{4, 4}}), 4},
        {"a line three cells tall", cells({{4, 3}, {4, 4}, {4, 5}}), 8},
        {"a line three cells wide", cells({{3, 4}, {4, 4}, {5, 4}}), 8},
        {"an L", cells({{2, 2}, {2, 3}, {2, 4}, {3, 2}, {4, 2}}), 12},
        {"a square", cells({{2, 2}, {3, 2}, {2, 3}, {3, 3}}), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto segments = HintShowBorder::segments(c.shape);
        EXPECT_EQ(segments.size(), c.sides);
        for (const HintShowBorder::Segment& segment : segments) {
            // A cell and a direction name one side, so each pair must occur once.
            EXPECT_EQ(std::ranges::count_if(segments,
                                            [&](const HintShowBorder::Segment& other) {
                                                return other.cell == segment.cell && other.cellDir == segment.cellDir;
                                            }),
                      1);
        }
    }

    HintCtrl::ins().stop();
    HintShow::show({.shapeCoords = cells({{4, 3}, {4, 4}, {4, 5}})});
    EXPECT_EQ(activeOutlinePieces(), 8);
    HintCtrl::ins().stop();
}
