/*
 * Plays single rounds on small boards and checks what matches, hits, layers and special pieces do
 * to the board, the goals, the score and the view hooks. Many tests lay out a board, let round()
 * run the flow past the glide of a formed piece and compare the drawing; others call Attack
 * directly to follow one hit at a time. View effects are observed through callbacks in HitViews
 * that capture locals of the test. In a drawing the last line is y = 0, so the upper of two rows
 * is y = 1.
 */
#include <gmock/gmock.h>

#include "GameMt/MtTest.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/attack/Attack.h"
#include "GameMt/rules/attack/Sputter.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/LockLower.h"
#include "GameMt/rules/config/ConfigLoader.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/Combine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/elim/EliminateFoundation.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/swap/Swap.h"
#include "GameMt/view/HitViews.h"

using namespace GameMt;
using testing::ElementsAre;

/// The board, the goals, the queues and the hooks live for the process: each test starts them afresh and leaves
/// them so.
class EliminateTest : public MtTest {
protected:
    EliminateTest() {
        fresh();
        Map::ins().init();
    }
    ~EliminateTest() override { fresh(); }

    // Empties the board without building its cells again. A test that calls this between cases
    // must call Map::ins().init() before it lays or puts anything, as the constructor does.
    static void fresh() {
        Map::ins().clear();
        PlayerMgr::ins().local = {};
        StarRating::ins() = {};
        HitViews::ins() = {};
        MoveHooks::ins() = {};
        MgrBomb::ins().data.clear();
        MgrGun::ins().data.clear();
        MgrRainbow::ins().data.clear();
        MgrCombineGen::ins().data.clear();
        SwapMemory::ins().clear();
        IdGen::ins().reset();
        // Completion callbacks may capture locals of the test that set them, so they are dropped
        // before another test can run the flow.
        EliminateFoundation::onComplete = nullptr;
        EliminateFoundation::resetCounter();
        EliminateFlow::onComplete = nullptr;
        EliminateFlow::Systems::ins() = {};
    }

    // Needs an initialised map and a coordinate on the board, since the cell pointer is
    // dereferenced unchecked.
    static Cell& at(int x, int y) { return *MapHelper::getCell(x, y); }

    // Binds the entity to this one cell. A piece that spans several cells also needs
    // EntityCellRelation2::bind, as the coalition and big box tests do; without it the piece is
    // hit in this cell alone.
    static Entity& put(int x, int y, const std::string& kind) {
        Entity& entity = *EntityCache::ins().get(kind);
        EntityCellRelation::bind(entity, at(x, y));
        return entity;
    }
    static Entity& over(int x, int y, const std::string& kind) {
        Entity& entity = *EntityCache::ins().get(kind);
        at(x, y).entityLayers.push_back(&entity);
        entity.cell = &at(x, y);
        // The lock counts of the piece below come from this update. Without it a lock would lie in
        // the layer list while the piece still counted as free.
        LockLower::update(at(x, y));
        return entity;
    }
    static Entity& under(int x, int y, const std::string& kind) {
        Entity& entity = *EntityCache::ins().get(kind);
        at(x, y).entityLayersNegative.push_back(&entity);
        entity.cell = &at(x, y);
        return entity;
    }

    // Replaces the whole set of goals, so ids from an earlier call are gone. Reading one that was
    // not set makes goal() throw from at().
    static void goals(tsl::ordered_map<std::string, int> collection) {
        PlayerMgr::ins().local.passTarget.collection = std::move(collection);
    }
    static int goal(const std::string& id) { return PlayerMgr::ins().local.passTarget.collection.at(id); }

    /// Runs one round to its end and says how often it completed.
    int round() {
        int completed = 0;
        EliminateFlow::init();
        // The callback refers to a local of this call. A test that runs the flow by itself
        // afterwards must set its own onComplete first.
        EliminateFlow::onComplete = [&] { ++completed; };
        EliminateFlow::exe();
        // A round that forms a special completes only after the pieces have glided together. The
        // extra 0.1 s keeps the completion from falling just outside the time that is run.
        runFor(Combine::glideSeconds + 0.1);
        return completed;
    }
};

TEST_F(EliminateTest, APlainMatchOfThreeRemovesItsPiecesAndCountsThem) {
    lay("111\n"
        "234");
    goals({{"Base_1", 5}});
    std::vector<int> sounds;
    int hits = 0;
    HitViews::ins().matchSound = [&](int index) { sounds.push_back(index); };
    // Adds one for each call that reports at least one hurt entity, so the 3 expected below means
    // one report for each matched piece.
    HitViews::ins().underattack = [&](const std::vector<Entity*>& hurt, AttackArg) { hits += !hurt.empty(); };

    EXPECT_EQ(round(), 1);
    EXPECT_EQ(drawn(3, 2), "...\n234\n");
    EXPECT_EQ(goal("Base_1"), 2);
    EXPECT_EQ(StarRating::ins().score, 3 * StarRating::pointsPerPiece);
    EXPECT_EQ(hits, 3);

    // A cascade in the same move sounds the next note; a new move starts again from the first.
    lay("...\n"
        "222");
    round();
    // This reset is what makes the next round a new move. The round before ran without it and so
    // sounded note 1; after it the index starts again from 0.
    EliminateFoundation::resetCounter();
    lay("333");
    round();
    EXPECT_THAT(sounds, ElementsAre(0, 1, 0));
}

TEST_F(EliminateTest, AMatchSplashesOnlyTheKindsThatTakeSplashes) {
    struct Case {
        std::string neighbour;
        /// Hit points left, or -1 when the neighbour has left the board.
        int hpAfter;
    };
    // A 1 left over has two meanings here: Box_002 lost a stage to the splash, while the last
    // three neighbours were not hurt at all.
    const std::vector<Case> cases = {
        {"Box_002", 1},     // one damage stage
        {"Box_001", -1},    // the last stage
        {"ColorBox_1", -1}, // the match's own colour
        {"ColorBox_2", 1},  // another colour
        {"Base_2", 1},      // plain pieces take no splash
        {"Lock_002", 1},    // nor do locks
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.neighbour);
        fresh();
        Map::ins().init();
        lay("111");
        // The neighbour lies directly above the middle piece of the match. The reference stays
        // usable after the piece has left the board, which lets the test ask it whether it is
        // dead.
        Entity& neighbour = put(1, 1, test.neighbour);

        round();

        EXPECT_EQ(drawn(3, 1), "...\n");
        if (test.hpAfter < 0) {
            EXPECT_EQ(at(1, 1).entity, nullptr);
            EXPECT_TRUE(neighbour.life.isDead());
        } else {
            EXPECT_EQ(at(1, 1).entity, &neighbour);
            EXPECT_EQ(neighbour.life.hp, test.hpAfter);
        }
    }
}

TEST_F(EliminateTest, APadUnderAMatchedPieceIsHitAndCounted) {
    lay("111");
    Entity& tough = under(0, 0, "Pad_002");
    under(1, 0, "Pad_001");
    goals({{"Pad_001", 1}});

    round();

    EXPECT_EQ(drawn(3, 1), "...\n");
    // Each pad takes one hit from the piece removed above it. Pad_002 survives with one point and
    // does not count yet; Pad_001 dies and brings its goal from 1 to 0.
    EXPECT_THAT(at(0, 0).entityLayersNegative, ElementsAre(&tough));
    EXPECT_EQ(tough.life.hp, 1);
    EXPECT_TRUE(at(1, 0).entityLayersNegative.empty());
    EXPECT_EQ(goal("Pad_001"), 0);
}

TEST_F(EliminateTest, ALockIsHitBeforeItsPieceAndFreesItAtOnce) {
    lay("111");
    Entity& piece = *at(1, 0).entity;
    over(1, 0, "Lock_002");
    // The lock stops swapping but not matching, so the middle piece still completes the three. The
    // hit is then spent on the lock, and the piece remains alone between two empty cells.
    ASSERT_EQ(piece.swap.lockCount, 1);
    ASSERT_EQ(piece.match.lockCount, 0);

    round();

    EXPECT_EQ(drawn(3, 1), ".1.\n");
    EXPECT_EQ(at(1, 0).entity, &piece);
    EXPECT_TRUE(at(1, 0).entityLayers.empty());
    EXPECT_EQ(piece.swap.lockCount, 0);
    EXPECT_EQ(piece.fall.lockCount, 0);
}

TEST_F(EliminateTest, ACoverTakesTheHitAndKeepsASpecialFromFiring) {
    lay("1H");
    Entity& cover = over(0, 0, "Cover_001");
    over(1, 0, "Cover_001");
    int activated = 0;
    HitViews::ins().activate = [&](Entity&) { ++activated; };

    // exe2 returns the entities that were hit. Getting the cover alone proves that the piece below
    // was spared, which the drawing could not tell from a piece that was hit and survived.
    EXPECT_THAT(Attack::exe2(&at(0, 0)), ElementsAre(&cover));
    EXPECT_EQ(drawn(2, 1), "1H\n");
    EXPECT_TRUE(at(0, 0).entityLayers.empty());

    // Under a cover nothing is queued. Once the hit has removed the cover, both calls answer true,
    // but the bomb is queued and reported to the view once, so a special reached twice in a round
    // does not fire twice.
    EXPECT_FALSE(ActivateCombine::exe(at(1, 0)));
    EXPECT_TRUE(MgrBomb::ins().data.empty());
    Attack::exe(&at(1, 0));
    EXPECT_TRUE(ActivateCombine::exe(at(1, 0)));
    EXPECT_TRUE(ActivateCombine::exe(at(1, 0)));
    EXPECT_THAT(MgrBomb::ins().data, ElementsAre(at(1, 0).entity));
    EXPECT_EQ(activated, 1);
    // Blast waves hit bombs rather than set them off.
    EXPECT_FALSE(ActivateCombine::excludeBomb(at(1, 0)));
}

TEST_F(EliminateTest, ACoalitionDiesTogetherAndPassesSplashesToItsColour) {
    Entity& leader = put(0, 0, "FourCell_001");
    EntityCellRelation2::bind(leader);
    // The list holds the leader first and then the four coloured parts. It is copied so that the
    // parts can still be examined after the coalition has come apart.
    const std::vector<Entity*> members = leader.coalition->members;
    goals({{"FourCell_001", 1}});

    // A red match above the green and blue parts: both splashes go to the red part, which dies by the first.
    lay("111\n"
        "...\n"
        "...");
    // The match in row 2 splashes the parts at (0, 1) and (1, 1), and the damage moves to
    // members[1] at (0, 0). The dead part keeps its cell: the cells are freed, and the goal
    // counted, only when the last part dies and takes the leader with it.
    round();
    EXPECT_TRUE(members[1]->life.isDead());
    EXPECT_EQ(at(0, 0).entity, members[1]);
    for (size_t i = 2; i < members.size(); ++i) EXPECT_TRUE(members[i]->life.isAlive());

    Attack::exe(&at(1, 0));
    Attack::exe(&at(0, 1));
    EXPECT_EQ(goal("FourCell_001"), 1);
    EXPECT_EQ(at(1, 1).entity, members[4]);

    EXPECT_THAT(Attack::exe2(&at(1, 1)), ElementsAre(members[4], &leader));
    EXPECT_TRUE(leader.life.isDead());
    EXPECT_EQ(goal("FourCell_001"), 0);
    for (const Cell* cell : {&at(0, 0), &at(1, 0), &at(0, 1), &at(1, 1)}) EXPECT_EQ(cell->entity, nullptr);
}

TEST_F(EliminateTest, BlastWavesAndBatchesCountOnceOnTheBigPieces) {
    // The hit points are 2, 3 and 2, chosen so that the same three hits leave a different result
    // on each piece.
    writeEntities(
        "FourCell_003\tfalse\tfalse\t\tForbidden\t2\n"
        "FourCell_004\tfalse\tfalse\t\tForbidden\t3\n"
        "Crate\tfalse\tfalse\t\tForbidden\t2\n");
    Entity& everyOther = put(0, 0, "FourCell_003");
    Entity& onceABatch = put(1, 0, "FourCell_004");
    Entity& box = put(2, 0, "Crate");

    // An area bomb hits its centre three times with one batch.
    const AttackArg wave{AttackType::Bomb, 7};
    // All three passes carry batch 7. FourCell_003 goes from 2 to 1, FourCell_004 loses one point
    // for the whole batch and goes from 3 to 2, and the crate loses one per hit and is dead after
    // the second pass, so the third finds its cell empty.
    for (int i = 0; i < 3; ++i)
        for (int x = 0; x < 3; ++x) Attack::exe(&at(x, 0), wave);
    EXPECT_EQ(everyOther.life.hp, 1);
    EXPECT_EQ(onceABatch.life.hp, 2);
    EXPECT_TRUE(box.life.isDead());

    // Two hits with the new batch 8 again cost one point, from 2 to 1, so the batch rule holds for
    // splashes as well as for bombs.
    Attack::exe(&at(1, 0), {AttackType::SputterMatch, 8});
    Attack::exe(&at(1, 0), {AttackType::SputterMatch, 8});
    EXPECT_EQ(onceABatch.life.hp, 1);
    Attack::exe(&at(0, 0));
    Attack::exe(&at(1, 0));
    EXPECT_EQ(drawn(3, 1), "...\n");
}

TEST_F(EliminateTest, TheBigJellySpreadsPadsUnderTheFreeCellsAround) {
    writeEntities(
        "FourCell_004\tfalse\tfalse\t\tForbidden\n"
        "Block\tfalse\tfalse\t\tForbidden\t\tfalse\t\t\tBlock\n"
        "Rock\tfalse\tfalse\t\tForbidden\t30\n"
        "Base_1\ttrue\t\tRed\tMatch\t\t\t\tfalse\tBase\n"
        "Pad_001\tfalse\t\t\tForbidden\n"
        "Pad_002\tfalse\t\t\tForbidden\t2\n");
    put(5, 5, "FourCell_004");
    put(4, 4, "Block");
    put(6, 5, "Rock");
    // An ordinary piece is no obstacle: a pad appears beneath it, unlike beneath the blocker and
    // the rock.
    put(5, 4, "Base_1");
    under(6, 4, "Pad_001");
    goals({{"Pad_001", 2}});
    std::vector<Coord> appeared;
    HitViews::ins().padAppear = [&](Entity& pad) { appeared.push_back(pad.cell->coord); };

    Attack::exe(&at(5, 5));

    // The 4 x 4 square around the piece, less the blocker, the pad and the sturdy rock.
    EXPECT_EQ(appeared.size(), 13u);
    // New pads raise the goal instead of meeting it. The sixteen cells less three give 13, so 2
    // becomes 15. The pad under the jelly's own cell is a Pad_002, yet it counts towards the
    // Pad_001 goal.
    EXPECT_EQ(goal("Pad_001"), 2 + 13);
    EXPECT_EQ(at(5, 5).entity, nullptr);
    ASSERT_EQ(at(5, 5).entityLayersNegative.size(), 1u);
    EXPECT_EQ(at(5, 5).entityLayersNegative[0]->kindId, "Pad_002");
    EXPECT_EQ(at(5, 4).entityLayersNegative.size(), 1u);
    for (const Cell* cell : {&at(4, 4), &at(6, 5)}) EXPECT_TRUE(cell->entityLayersNegative.empty());
    // The cell that already had a pad keeps just that one, so pads do not stack.
    EXPECT_EQ(at(6, 4).entityLayersNegative.size(), 1u);
}

TEST_F(EliminateTest, ARoundWithNothingToDoEndsAtOnce) {
    lay("123\n"
        "231");
    int completed = 0;
    EliminateFlow::init();
    EliminateFlow::onComplete = [&] { ++completed; };
    EliminateFlow::exe();
    // No frame has run yet: a round without work completes inside exe() itself.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(drawn(3, 2), "123\n231\n");

    // The firing systems run in their order, the bombs again after flyers that set more off.
    std::vector<std::string> steps;
    auto step = [&](std::string name) {
        return [&steps, name](const Engine::Action& done) {
            steps.push_back(name);
            done();
        };
    };
    EliminateFlow::Systems& systems = EliminateFlow::Systems::ins();
    systems.swapSpecial = step("swap");
    systems.bomb = step("bomb");
    systems.flyer = step("flyer");
    systems.rainbow = step("rainbow");
    int flyerRounds = 0;
    // Answers true only the first time it is asked, which sends the flow back to the bombs once.
    // The second flyer step gets false and the rainbow follows; an answer that stayed true would
    // keep the loop going.
    systems.flyerHasBomb = [&] { return ++flyerRounds == 1; };
    EliminateFlow::exe();
    EXPECT_THAT(steps, ElementsAre("swap", "bomb", "flyer", "bomb", "flyer", "rainbow"));
    EXPECT_EQ(completed, 2);
}

TEST_F(EliminateTest, ASpecialFormedByTheSwapAppearsInTheSwappedCellWhenTheRoundEnds) {
    lay("1111\n"
        "2323");
    Entity* swapped = at(2, 1).entity;
    // Marks the piece at x = 2 as the one just swapped, which decides where the special appears.
    // Without this entry the cell is drawn at random, as in the cascade test.
    SwapMemory::ins().data = {swapped};
    goals({{"Base_1", 4}});
    // A centred board puts a cell's view elsewhere than its grid corner: the pieces gather on the view.
    at(2, 1).presentation.localPos = {-117, 39, 0};
    size_t glided = 0;
    Engine::Vec2 gathered{0};
    HitViews::ins().combine = [&](const std::vector<Entity*>& pieces, Entity& special, Engine::Vec2 to) {
        glided = pieces.size();
        gathered = to;
        EXPECT_EQ(special.kindId, "BombV");
    };
    int completed = 0;
    EliminateFlow::init();
    EliminateFlow::onComplete = [&] { ++completed; };

    EliminateFlow::exe();
    // The new piece waits beside the board through the glide, out of reach of the round's blasts.
    EXPECT_EQ(drawn(4, 2), "....\n2323\n");
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(glided, 4u);
    EXPECT_EQ(gathered, Engine::Vec2(-117, 39));
    // The goal and the score are settled when the pieces go, before the glide: 4 less the four
    // matched pieces is already 0 while the special is still waiting.
    EXPECT_EQ(goal("Base_1"), 0);
    EXPECT_EQ(StarRating::ins().score, 4 * StarRating::pointsPerPiece);

    runFor(Combine::glideSeconds + 0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(drawn(4, 2), "..V.\n2323\n");
    EXPECT_TRUE(MgrCombineGen::ins().data.empty());
}

TEST_F(EliminateTest, ACascadeFormsItsSpecialInACellThatTheSeedChooses) {
    std::vector<int> chosen;
    for (int run = 0; run < 2; ++run) {
        fresh();
        Map::ins().init();
        // Both runs seed the generator alike after a full reset. The test compares the two chosen
        // cells with each other and names no particular cell, so it still holds if the generator
        // is changed.
        RndLogic::ins().init(7);
        lay("1111");
        round();
        for (int x = 0; x < 4; ++x)
            if (at(x, 0).entity) chosen.push_back(x);
    }
    // Two entries mean one special per run; an extra piece left on the row would show up here
    // before the cells are compared.
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0], chosen[1]);
}

TEST_F(EliminateTest, ABigBoxTakesHitsInAnyOfItsCellsAndLeavesThemAll) {
    Entity& box = put(0, 0, "BigBox_001");
    EntityCellRelation2::bind(box);
    ASSERT_EQ(box.life.hp, 4);

    // The cells of the box share one entity and one set of hit points: hits in three different
    // cells take it from 4 to 1, and a fourth clears all the cells together.
    for (const Coord cell : {Coord{1, 1}, Coord{0, 1}, Coord{1, 0}}) Attack::exe(&at(cell.x, cell.y));
    EXPECT_EQ(box.life.hp, 1);
    EXPECT_EQ(at(1, 1).entity, &box);

    Attack::exe(&at(0, 0));
    EXPECT_TRUE(box.life.isDead());
    EXPECT_EQ(drawn(2, 2), "..\n..\n");
}

TEST_F(EliminateTest, AHitCollectorGivesOffACopyOnEveryHitThatCountsWhenItArrives) {
    writeEntities("Box_004\tfalse\tfalse\t\tForbidden\t2\t\t\t\tHitCollect\n");
    Entity& collector = put(0, 0, "Box_004");
    goals({{"Box_004", 3}});
    std::vector<Engine::Action> flights;
    // The arrival callbacks are stored and not called, which holds the copies in flight so that
    // the goal can be read before and after they land.
    HitViews::ins().collectCopy = [&](Entity&, const Engine::Action& arrived) { flights.push_back(arrived); };
    int judged = 0;
    MoveHooks::ins().judge = [&] { ++judged; };

    Attack::exe(&at(0, 0));
    Attack::exe(&at(0, 0));
    EXPECT_TRUE(collector.life.isDead());
    ASSERT_EQ(flights.size(), 2u);
    // The death counts one, and each copy one more when it lands.
    EXPECT_EQ(goal("Box_004"), 2);
    // Goal 3 is down to 2 after the death, and the two landings bring it to 0. Each landing also
    // asks for a judgement, since a copy can meet the last goal after the hit itself is over.
    for (const Engine::Action& arrived : flights) arrived();
    EXPECT_EQ(goal("Box_004"), 0);
    EXPECT_EQ(judged, 2);
}
