/*
 * Tests of the falling rules on small boards written as text, top row first, with (0, 0) the
 * bottom left cell. Some tests call FallStep directly and read the moves it returns; others run
 * the fall loop through settle and compare what drawn prints. The rest cover collection at the
 * bottom, the nudge a blast gives to views, the chaining of moves into paths and the search for an
 * emitter. Board, portals and view hooks are shared singletons, so a test that lays several boards
 * resets between them.
 */
#include <gmock/gmock.h>

#include "Engine/scene/Node.h"
#include "GameMt/FallLoopTest.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/fall/EntityPush.h"
#include "GameMt/rules/fall/Fall.h"
#include "GameMt/rules/fall/FallPath.h"
#include "GameMt/rules/fall/FallStep.h"
#include "GameMt/rules/fall/FallenVSys.h"
#include "GameMt/rules/fall/PathFind.h"
#include "GameMt/view/SettleViews.h"

using namespace GameMt;

class FallTest : public FallLoopTest {};

// The five pieces start at y = 3 to 7 above three empty cells. Three steps of five moves each
// bring the lowest to y = 0, and a fourth step finds nothing to move.
TEST_F(FallTest, AColumnOverAGapMovesDownTogetherOneCellAStep) {
    lay("5\n4\n3\n2\n1\n.\n.\n.");
    for (int step = 0; step < 3; ++step) {
        const std::vector<FallStepRetItem>& moves = FallStep::ins().exe(Map::ins());
        ASSERT_EQ(moves.size(), 5u) << "step " << step;
        for (const FallStepRetItem& move : moves) {
            EXPECT_EQ(move.cell2->coord, move.cell1->coord + Coord::Down);
            // The link must hold from both sides: the target cell names the piece, and the piece
            // names that cell.
            EXPECT_EQ(move.cell2->entity, move.e);
            EXPECT_EQ(move.e->cell, move.cell2);
            EXPECT_TRUE(move.e->fall.fellStep);
        }
    }
    EXPECT_TRUE(FallStep::ins().exe(Map::ins()).empty());
    EXPECT_EQ(drawn(1, 8), ".\n.\n.\n5\n4\n3\n2\n1\n");
}

TEST_F(FallTest, ALoopReportsWhetherAnythingFell) {
    lay("2\n.\n1\n.");
    settle();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(drawn(1, 4), ".\n.\n2\n1\n");
    EXPECT_TRUE(Fall::ins().isFell);

    // A settled board completes in the same frame, with nothing fallen.
    Fall::ins().exe();
    // The results of both loops stay in the list, so the second expectation includes the first.
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Fall::ins().isFell);
}

TEST_F(FallTest, PiecesSlideDiagonallyOnlyWhereNothingComesStraightDown) {
    struct Case {
        const char* name;
        std::string grid;
        std::string settled;
    };
    // In the second case the 2 at (0, 1) slides past the X at (1, 1) into (1, 0), and the 3 drops
    // into its place. In the fifth the X at (2, 2) caps its column, so the 1 at (1, 1) slides in
    // and ends at (2, 0), while the 2 simply drops down column 0.
    const std::vector<Case> cases = {
        {"a locked piece holds, and what is above it", "2.\na.\n..", "2.\na.\n.."},
        {"past a blocker, with pieces above", "3.\n2X\n1.", "..\n3X\n12"},
        {"not from under a piece, with nothing fixed beside", "2.\n1.\nX.", "2.\n1.\nX."},
        {"not while a piece can still fall into the cell", ".2\n1.\nX.", "..\n1.\nX2"},
        {"under a capped column, fed from beside", "2.X\n.1.\n.X.", "..X\n...\n2X1"},
        {"not without a piece to follow it", ".X\n1.\nX.", ".X\n1.\nX."},
        {"left before right", ".2.\nX1X\n.X.\n...", "...\nX2X\n.X.\n1.."},
    };
    for (const Case& test : cases) {
        reset();
        lay(test.grid);
        settle();
        const int width = static_cast<int>(test.grid.find('\n'));
        // The last row of the grid has no newline, hence the one added to the count. drawn ends
        // each row with a newline, hence the one added to the expected text below.
        const int height = static_cast<int>(std::ranges::count(test.grid, '\n')) + 1;
        EXPECT_EQ(drawn(width, height), test.settled + "\n") << test.name;
    }
}

TEST_F(FallTest, CollectablesLeaveFromTheBottomOrABlockerButNotFromAPortal) {
    lay("....\n.X..");
    const auto place = [](int x, int y) {
        Entity* entity = EntityCache::ins().get("Fallen_001");
        EntityCellRelation::bind(*entity, *MapHelper::getCell(x, y));
        return entity;
    };
    Entity* onBottom = place(0, 0);
    Entity* onBlocker = place(1, 1);
    Entity* onPortal = place(2, 0);
    Entity* inTheAir = place(3, 1);
    // The entry lies on the bottom row, so only the portal sets this piece apart from the one at
    // (0, 0).
    PortalMgr::ins().data.push_back(
        std::make_unique<Portal>(Portal{MapHelper::getCell(2, 0), MapHelper::getCell(5, 5)}));

    std::vector<Entity*> flown;
    SettleViews::ins().collectFly = [&](Entity& entity) { flown.push_back(&entity); };
    int completed = 0;
    FallenVSys::onComplete = [&] { ++completed; };
    FallenVSys::update();
    EXPECT_EQ(flown, (std::vector<Entity*>{onBottom, onBlocker}));
    // Two pieces flew, yet completion is reported once for the whole update.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(onBottom->cell, nullptr);
    EXPECT_EQ(MapHelper::getCell(0, 0)->entity, nullptr);
    EXPECT_EQ(MapHelper::getCell(1, 1)->entity, nullptr);
    EXPECT_EQ(onPortal->cell, MapHelper::getCell(2, 0));

    // Landing on the bottom row during a fall does not collect it; the next collection does.
    settle();
    EXPECT_EQ(inTheAir->cell, MapHelper::getCell(3, 0));
    EXPECT_EQ(flown.size(), 2u);
}

TEST_F(FallTest, ABlastNudgesTheViewsAroundItAwayAndBack) {
    lay(".1.\n2.a\n.3.");
    std::vector<Engine::NodeRef> views;
    // exe4 yields up, right, down, left. The offsets in `away` are matched to the views by index,
    // so they must keep this order.
    for (Coord at : CoordExpand::exe4({1, 1})) {
        Entity& entity = *MapHelper::getCell(at)->entity;
        if (!entity.presentation.root) entity.presentation.root = Engine::Node::create("piece");
        views.push_back(entity.presentation.root);
    }
    // Up, right (under a lock: it stays), down, left.
    EntityPush::exe4(*MapHelper::getCell(1, 1));
    // After 0.2 seconds the views stand 30 units out; 0.3 seconds later they must be back at their
    // origin.
    runFor(0.2);
    const std::vector<Engine::Vec3> away{{0, 30, 0}, {0, 0, 0}, {0, -30, 0}, {-30, 0, 0}};
    for (size_t side = 0; side < views.size(); ++side) {
        EXPECT_NEAR(views[side]->position().x, away[side].x, 0.01f) << side;
        EXPECT_NEAR(views[side]->position().y, away[side].y, 0.01f) << side;
    }
    runFor(0.3);
    for (const Engine::NodeRef& view : views) EXPECT_NEAR(glm::length(view->position()), 0.0f, 0.01f);
}

TEST_F(FallTest, AStepsMovesChainIntoPathsFromTheLandingPieceUp) {
    lay("3.\n2.\n1.5\n...");
    // The moves are copied here, so the paths do not depend on the list that FallStep returns by
    // reference.
    const std::vector<FallStepRetItem> moves = FallStep::ins().exe(Map::ins());
    ASSERT_EQ(moves.size(), 4u);
    FallPath chain;
    const std::vector<FallPath::Path> paths = chain.exe(moves);
    ASSERT_EQ(paths.size(), 2u);
    std::vector<std::string> kinds;
    for (const FallStepRetItem& move : paths[0]) kinds.push_back(move.e->kindId);
    EXPECT_THAT(kinds, testing::ElementsAre("Base_1", "Base_2", "Base_3"));
    ASSERT_EQ(paths[1].size(), 1u);
    EXPECT_EQ(paths[1][0].e->kindId, "Base_5");
    // One end per path: column 0 gives the chain of three, and column 2 gives the 5 on its own.
    EXPECT_EQ(chain.ends.size(), 2u);
}

TEST_F(FallTest, AWholeFallIsSettledAtOnceAndHandedToTheView) {
    lay("2\n.\n1\n.\n.");
    std::vector<FallPlayStep> played;
    SettleViews::ins().fallWhole = [&](const std::vector<FallPlayStep>& steps) { played = steps; };
    Fall::ins().exe3();
    // The hook writes to the local `played`, so it must not stay bound after the test.
    SettleViews::ins().fallWhole = nullptr;
    EXPECT_EQ(drawn(1, 5), ".\n.\n.\n2\n1\n");
    // exe3 calls back before any frame runs, and reports false although both pieces moved.
    EXPECT_EQ(results, std::vector<bool>{false});
    // A gap parts the two pieces into two paths; the lower lands after two steps, the upper after three.
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].paths.size(), 2u);
    EXPECT_EQ(played[1].paths.size(), 2u);
    ASSERT_EQ(played[2].paths.size(), 1u);
    EXPECT_EQ(played[2].paths[0][0].e->kindId, "Base_2");
}

TEST_F(FallTest, APathUpwardReachesAnEmitterThroughPiecesThatCanStillFall) {
    lay(".\n1\n2\n3");
    Map::ins().emitter.push_back(std::make_unique<Emitter>());
    Map::ins().emitter.back()->coord = {0, 3};
    // The way up from (0, 0) passes the 2 and the 1 to the emitter at (0, 3).
    EXPECT_TRUE(PathFind::find(Map::ins(), 0, 0));
    EXPECT_TRUE(PathFind::find(Map::ins(), 1, 0)) << "up-left of the cell";
    MapHelper::getCell({0, 2})->entity->fall.fellStep = true;
    EXPECT_FALSE(PathFind::find(Map::ins(), 0, 0)) << "a piece that has moved blocks the way";
    // The moved piece stands in the starting cell itself here, and there it does not block the
    // way.
    EXPECT_TRUE(PathFind::find(Map::ins(), 0, 2)) << "the emitter is right above";
}
