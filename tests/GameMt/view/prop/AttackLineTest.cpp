/*
 * Fires the row and column props on a settled level and checks the order of their hits and the
 * timing of the button bar. A recorder hooks into the hit view, notes hits until the move flow
 * starts, then puts the former handler back. The second prop is fired only after the first one's
 * flow has come to rest, since the recorder counts nothing while a flow runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "GameMt/Ui/UiPropButtons.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/prop/AttackHorizontal.h"
#include "GameMt/view/prop/AttackVertical.h"
#include "support/GameTest.h"

using namespace GameMt;

namespace {

/// Level 001 standing still after its start.
class AttackLineTest : public GameTest {
protected:
    AttackLineTest() {
        start({}, "../level_test/mech_swap");
        // An ASSERT returns from its function, which a constructor does not allow, so this is an
        // EXPECT.
        EXPECT_TRUE(game->waitUntil([] { return FlowState::ins().isComplete; }, 20));
    }

    /// The cells whose pieces the prop hurt, in the order of the hits, until its move flow starts; and the number of
    /// cells it hit, pieces or none.
    struct Hits {
        std::vector<Coord> pieces;
        int cells = 0;
    };
    // Coordinates are noted before the prop fires and looked up by piece afterwards, so a hit
    // piece is reported where it stood at the start, even if it has left its cell.
    static Hits record(Coord target, const std::function<void(Cell&)>& prop) {
        std::map<const Entity*, Coord> where;
        MapTraversal::allCellsWhile([&](Cell& cell) {
            if (cell.entity) where[cell.entity] = cell.coord;
            return true;
        });
        Hits hits;
        auto shown = HitViews::ins().underattack;
        HitViews::ins().underattack = [&](const std::vector<Entity*>& hurt, AttackArg arg) {
            // Hits made once the flow has started are passed on but not recorded.
            if (FlowState::ins().isComplete) {
                ++hits.cells;
                for (const Entity* entity : hurt)
                    if (where.contains(entity)) hits.pieces.push_back(where.at(entity));
            }
            if (shown) shown(hurt, arg);
        };
        prop(*MapHelper::getCell(target));
        while (FlowState::ins().isComplete) runFrames(1);
        // The handler refers to locals of this function, so it must be taken out before the
        // return.
        HitViews::ins().underattack = shown;
        return hits;
    }
};

} // namespace

TEST_F(AttackLineTest, TheRowIsHitFromLeftToRightAndTheColumnFromTheBottomUpBeforeTheFlow) {
    const Coord target{4, 5};
    const Hits row = record(target, AttackHorizontal::exe);
    EXPECT_EQ(row.cells, Map::ins().mapWidth);
    ASSERT_FALSE(row.pieces.empty());
    for (size_t i = 0; i < row.pieces.size(); ++i) {
        EXPECT_EQ(row.pieces[i].y, target.y);
        if (i > 0) {
            EXPECT_GT(row.pieces[i].x, row.pieces[i - 1].x);
        }
    }
    ASSERT_TRUE(game->waitUntil([] { return FlowState::ins().isComplete; }, 20));

    const Hits column = record(target, AttackVertical::exe);
    EXPECT_EQ(column.cells, Map::ins().mapHeight);
    ASSERT_FALSE(column.pieces.empty());
    for (size_t i = 0; i < column.pieces.size(); ++i) {
        EXPECT_EQ(column.pieces[i].x, target.x);
        if (i > 0) {
            EXPECT_GT(column.pieces[i].y, column.pieces[i - 1].y);
        }
    }
}

TEST_F(AttackLineTest, TheLauncherLeavesAndTheBarComesBackOneSecondAfterItArrives) {
    Ui::UiPropButtonList& list = Ui::UiMain::ins().prop.buttonList;
    const Engine::Vec3 home = list.root->position();
    AttackVertical::exe(*MapHelper::getCell({4, 5}));
    // The launcher rises for 0.3 s, fires, and stays 1 s.
    runFor(1.0);
    EXPECT_LT(list.root->position().y, home.y);
    // That makes 1.65 s in all: the launcher's stay ends at 1.3 s, which leaves the bar 0.35 s to
    // slide home.
    runFor(0.3 + 0.35);
    EXPECT_NEAR(list.root->position().y, home.y, 0.5f);
}
