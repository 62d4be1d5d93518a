/*
 * Checks how a level's outcome is judged, how collected pieces lower the goals, how a score turns
 * into stars, and how a level id is read as a number. The tests write into the process-wide
 * objects directly and then call the rule, so no board is laid. Goal numbers are what is still to
 * be collected: a count takes them down towards zero, and the judge compares them with the moves
 * left.
 */
#include <gmock/gmock.h>

#include <climits>

#include "GameMt/MtTest.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/goal/GameJudge.h"
#include "GameMt/rules/goal/PassTargetCount.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/UiMain.h"

using namespace GameMt;
using testing::ElementsAre;
using testing::Pair;

namespace {

struct CountingGoalPanel : Ui::UiGoal {
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

} // namespace

/// The player, the rating and the level's UI live for the process: each test starts them afresh and leaves them so.
class GoalTest : public MtTest {
protected:
    GoalTest() { fresh(); }
    ~GoalTest() override { fresh(); }

    // Runs before and after each test. The panel pointer is cleared too, because a test points it
    // at an object on its own stack.
    static void fresh() {
        PlayerMgr::ins().local = {};
        StarRating::ins() = {};
        Ui::UiMain::ins().goal = nullptr;
    }

    static void play(int movesLeft, tsl::ordered_map<std::string, int> goals) {
        Player& player = PlayerMgr::ins().local;
        player.step.initial = 20;
        player.step.current = movesLeft;
        player.passTarget.collection = std::move(goals);
    }
};

// Goals that all stand at zero win even with no move left. An empty goal list does not count as
// met: it stays underway with 3 moves and is lost with 0.
TEST_F(GoalTest, TheGoalsAreJudgedBeforeTheMovesLeft) {
    struct Case {
        std::string name;
        int movesLeft;
        tsl::ordered_map<std::string, int> goals;
        GameJudgeRet ret;
    };
    const std::vector<Case> cases = {
        {"the last move meets the goals", 0, {{"Base_1", 0}, {"Box_001", 0}}, GameJudgeRet::Win},
        {"goals met with moves to spare", 5, {{"Base_1", 0}}, GameJudgeRet::Win},
        {"moves run out", 0, {{"Base_1", 0}, {"Box_001", 1}}, GameJudgeRet::Lose},
        {"goals and moves left", 1, {{"Base_1", 0}, {"Box_001", 3}}, GameJudgeRet::Underway},
        {"a level without goals goes on", 3, {}, GameJudgeRet::Underway},
        {"a level without goals is lost", 0, {}, GameJudgeRet::Lose},
    };
    for (const Case& test : cases) {
        play(test.movesLeft, test.goals);
        EXPECT_EQ(GameJudge::exe(), test.ret) << test.name;
    }
}

TEST_F(GoalTest, APieceCountsForItsOwnGoalOrTheOneItIsRedirectedTo) {
    CountingGoalPanel panel;
    Ui::UiMain::ins().goal = &panel;
    play(10, {{"Base_1", 2}, {"Pad_001", 3}, {"Box_002", 1}});

    PassTargetCount::exe("Base_1");
    PassTargetCount::exe("Pad_002"); // counts for the plain pad
    PassTargetCount::exe("Pad_001");
    EXPECT_THAT(PlayerMgr::ins().local.passTarget.collection,
                ElementsAre(Pair("Base_1", 1), Pair("Pad_001", 1), Pair("Box_002", 1)));
    // Base_1 went from 2 to 1 and the two pads took Pad_001 from 3 to 1, with one refresh for each
    // counted piece.
    EXPECT_EQ(panel.refreshes, 3);

    // The strong box counts for the plain box's goal, which this level lacks, and not for its own.
    PassTargetCount::exe("Box_002");
    // A kind without a goal adds no entry and causes no refresh.
    PassTargetCount::exe("Base_2");
    EXPECT_THAT(PlayerMgr::ins().local.passTarget.collection,
                ElementsAre(Pair("Base_1", 1), Pair("Pad_001", 1), Pair("Box_002", 1)));
    EXPECT_EQ(panel.refreshes, 3);

    // One Base_1 is left to collect, so the two surplus calls show that the number stops at 0
    // instead of going negative.
    for (int i = 0; i < 3; ++i) PassTargetCount::exe("Base_1");
    EXPECT_EQ(PlayerMgr::ins().local.passTarget.collection.at("Base_1"), 0);
    EXPECT_EQ(GameJudge::exe(), GameJudgeRet::Underway);

    // Without a level's view the goals still count.
    Ui::UiMain::ins().goal = nullptr;
    PassTargetCount::exe("Pad_001");
    EXPECT_EQ(PlayerMgr::ins().local.passTarget.collection.at("Pad_001"), 0);
}

TEST_F(GoalTest, StarsAreReachedAtEachThreshold) {
    StarRating& rating = StarRating::ins();
    const std::vector<std::pair<int, int>> byScore = {{0, 0},    {999, 0},  {1000, 1}, {1999, 1},
                                                      {2000, 2}, {2999, 2}, {3000, 3}, {INT_MAX - 1, 3}};
    for (const auto& [score, stars] : byScore) {
        rating.score = score;
        EXPECT_EQ(rating.getStar(), stars) << score;
    }
    rating.score = 1500;
    // Both progress values in this test equal the score over the last range's lower bound: 1500 /
    // 3000 here and 1250 / 500 below, so progress may pass 1.
    EXPECT_FLOAT_EQ(rating.getProgress(), 0.5f);

    rating.ranges = {{500, INT_MAX}};
    rating.score = 0;
    // Fifty pieces bring 500 points, ten apiece on average, and a score equal to the lower bound
    // already earns the star.
    for (int piece = 0; piece < 50; ++piece) rating.add();
    EXPECT_EQ(rating.score, 500);
    EXPECT_EQ(rating.getStar(), 1);
    rating.score = 1250;
    EXPECT_EQ(rating.getStar(), 1);
    EXPECT_FLOAT_EQ(rating.getProgress(), 2.5f);

    // A reset clears the score but keeps the level's thresholds.
    rating.reset();
    EXPECT_EQ(rating.score, 0);
    EXPECT_EQ(rating.getStar(), 0);
    EXPECT_THAT(rating.ranges, ElementsAre(Pair(500, INT_MAX)));
}

TEST_F(GoalTest, ALevelIdIsANumberOnlyWhenItIsAllDigits) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"001", 1}, {"120", 120}, {"test_swap", std::nullopt}, {"12a", std::nullopt}, {"", std::nullopt}};
    Param& param = Param::ins();
    // The fixture does not restore the id, so the test puts it back itself.
    const std::string before = param.id;
    for (const auto& [id, number] : cases) {
        param.id = id;
        EXPECT_EQ(param.levelNumber(), number) << id;
    }
    param.id = before;
}
