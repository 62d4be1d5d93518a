/*
 * Sets off bombs on small boards and checks three things separately: how the board is drawn
 * afterwards, in which wave a planned blast reaches each cell, and on which frames the hits land.
 * The board tests go through the fixture's fire, the planning tests ask BombOrderCalc for its
 * waves and read the returned items, and the last test drives EliminateFlow frame by frame. The
 * queues of bombs, flyers and rainbows are shared singletons, so the loops over cases start each
 * pass with fresh().
 */
#include <gmock/gmock.h>

#include <unordered_map>

#include "GameMt/SpecialTest.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/special/SysBomb.h"
#include "GameMt/view/HitViews.h"

using namespace GameMt;
using testing::ElementsAre;

namespace {

class BombTest : public SpecialTest {};

TEST_F(BombTest, ALineBombClearsItsWholeLineAndLeavesWhatBlocksTheHit) {
    struct Case {
        const char* name;
        std::string grid;
        Coord bomb;
        std::string after;
        /// The uncovered flyer or rainbow on the line is set off rather than destroyed.
        size_t flyers, rainbows;
    };
    // A blocker takes no damage and a lock takes the hit for its piece, but the line walks on past both.
    const std::vector<Case> cases = {
        {"row", "2323232\n1X1H1aR", {3, 0}, "2323232\n.X...1R\n", 0, 1},
        {"column", "12\nX3\n12\nV3\n12\na3\nG2", {0, 3}, ".2\nX3\n.2\n.3\n.2\n13\nG2\n", 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        fresh();
        lay(test.grid);
        // The expected drawing also gives the size to compare. Each row ends in a newline, so the
        // first newline's position is the width and the number of newlines the height: 7 by 2 for
        // the row case, 2 by 7 for the column case. An expected drawing without its final newline
        // would lose a row here.
        const int width = static_cast<int>(test.after.find('\n'));
        const int height = static_cast<int>(std::ranges::count(test.after, '\n'));

        EXPECT_EQ(fire({test.bomb}, false), 1);
        EXPECT_EQ(drawn(width, height), test.after);
        EXPECT_EQ(MgrGun::ins().data.size(), test.flyers);
        EXPECT_EQ(MgrRainbow::ins().data.size(), test.rainbows);
        EXPECT_TRUE(MgrBomb::ins().data.empty());
    }
}

TEST_F(BombTest, ALineThatReachesABombSetsItOffInTheSameRoundUnlessItIsCovered) {
    lay("12321\n"
        "23132\n"
        "H1V1V");
    cover(4, 0);
    // The address is taken before firing, because the bomb has left its cell by the time the hits
    // can be examined. The hook compares addresses alone.
    const Entity* chained = at(2, 0).entity;
    std::vector<AttackArg> onChained;
    HitViews::ins().underattack = [&](const std::vector<Entity*>& hurt, AttackArg arg) {
        for (const Entity* entity : hurt)
            if (entity == chained) onChained.push_back(arg);
    };

    EXPECT_EQ(fire({{0, 0}}), 1);
    // Column 2 is cleared by the second bomb. Column 4 keeps its pieces, since the cover there
    // used up the line's hit and the V under it stayed unfired.
    EXPECT_EQ(drawn(5, 3),
              "12.21\n"
              "23.32\n"
              "....V\n");
    // The reached bomb takes the line's hit as well.
    ASSERT_EQ(onChained.size(), 1u);
    EXPECT_EQ(onChained[0].attackType, AttackType::Bomb);
    EXPECT_TRUE(at(4, 0).entityLayers.empty());
}

TEST_F(BombTest, AnAreaBlastFloodsTheSquareAroundItAndHitsItsCentreThreeTimes) {
    struct Case {
        SkillType bomb;
        Coord centre;
        int minX, maxX, minY, maxY;
    };
    // The middle of the board, a corner where only the on-board part of the square is flooded, and the whole board.
    for (const Case& test :
         {Case{SkillType::BombArea, {5, 5}, 3, 7, 3, 7}, Case{SkillType::BombArea, {0, 0}, 0, 2, 0, 2},
          Case{SkillType::BombFull, {3, 4}, 0, 10, 0, 10}}) {
        SCOPED_TRACE(test.centre.toString());
        fresh();
        BombOrderCalc::ins().add(at(test.centre.x, test.centre.y), test.bomb);
        const BombLayers layers = BombOrderCalc::ins().exe();

        // Maps a cell to the waves that hit it, in rising order because the layers are walked in
        // order. Two hits in one wave give two equal entries, so the centre's three hits read 0,
        // 0, 2.
        std::unordered_map<Coord, std::vector<size_t>> waves;
        for (size_t wave = 0; wave < layers.size(); ++wave)
            for (const BombOrderItem& item : layers[wave]) waves[item.cell->coord].push_back(wave);
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x) {
                const bool inside = x >= test.minX && x <= test.maxX && y >= test.minY && y <= test.maxY;
                const Coord c{x, y};
                // The ring is the larger of the two axis distances, which makes the waves square.
                // From centre {5, 5}, cell (7, 4) has max(2, 1) = 2 and belongs to wave 2 alone.
                const int ring = std::max(std::abs(x - test.centre.x), std::abs(y - test.centre.y));
                if (c == test.centre)
                    EXPECT_THAT(waves[c], ElementsAre(0, 0, 2));
                else if (inside)
                    EXPECT_THAT(waves[c], ElementsAre(static_cast<size_t>(ring))) << c.toString();
                else
                    EXPECT_TRUE(waves[c].empty()) << c.toString();
            }
    }
}

TEST_F(BombTest, TwoBombsStartInTheFirstWaveAndHitTheirCrossingOnceEach) {
    // The row y = 0 and the column x = 2 cross at (2, 0), a cell that holds neither bomb.
    BombOrderCalc::ins().add(at(0, 0), SkillType::BombH);
    BombOrderCalc::ins().add(at(2, 2), SkillType::BombV);
    const BombLayers layers = BombOrderCalc::ins().exe();

    std::vector<int> firstWave, atCrossing;
    for (const BombOrderItem& item : layers[0]) firstWave.push_back(item.id);
    for (const std::vector<BombOrderItem>& wave : layers)
        for (const BombOrderItem& item : wave)
            if (item.cell == &at(2, 0)) atCrossing.push_back(item.id);
    std::ranges::sort(firstWave);
    // unique drops equal neighbours only, hence the sort before it. What remains is the number of
    // different bomb ids in the first wave.
    EXPECT_EQ(std::ranges::unique(firstWave).begin() - firstWave.begin(), 2);
    ASSERT_EQ(atCrossing.size(), 2u);
    EXPECT_NE(atCrossing[0], atCrossing[1]);
}

TEST_F(BombTest, WavesFollowEachOtherAndTheStepEndsAfterTheLast) {
    lay("12121H21212");
    int completed = 0;
    EliminateFlow::init();
    SysBomb::init();
    EliminateFlow::onComplete = [&] { ++completed; };
    ASSERT_TRUE(ActivateCombine::exe(at(5, 0)));
    EliminateFlow::exe();

    // Five waves reach five cells each side 0.06 s apart, and the step ends 0.16 s after the last: at 0.40 s, frame 24.
    // The bomb leaves its cell as the blast is planned.
    std::vector<std::string> seen{drawn(11, 1)};
    int completedAt = 0;
    // The loop stops at the first completion, and the limit of 30 frames ends the test even if the
    // step never completes. Frame 24 for 0.40 s means that runFrames(1) advances a sixtieth of a
    // second.
    for (int frame = 1; frame <= 30 && !completedAt; ++frame) {
        runFrames(1);
        // A drawing is kept only when it differs from the last one, so the list checks the order
        // of the waves and not their spacing.
        if (drawn(11, 1) != seen.back()) seen.push_back(drawn(11, 1));
        if (completed) completedAt = frame;
    }
    EXPECT_THAT(seen, ElementsAre("12121.21212\n", "1212...1212\n", "121.....212\n", "12.......12\n", "1.........2\n",
                                  "...........\n"));
    EXPECT_EQ(completedAt, 24);
    EXPECT_EQ(completed, 1);
}

} // namespace
