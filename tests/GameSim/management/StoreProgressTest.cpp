/*
 * Checks how scores become a store grade, what a change of grade sets off, and how the desk's
 * income and the gated features follow from the player's progress. The tests fill the static
 * config tables and Player by hand, then call the calculators and updaters, which keep their
 * results in static fields. Because that state is shared, a test sets the rows and starting values
 * it relies on first, and the order of update calls within it matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Common/account/Account.h"
#include "Common/services/Tracking.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/progress/AutoIncome.h"
#include "GameSim/management/progress/FuncEnabled.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/CfgTask.h"
#include "GameSim/ui/Sound.h"
#include "support/GameTest.h"
#include "support/HeardClips.h"

using namespace Engine;
using namespace GameSim;

namespace {

/// Keeps each event as "name/key/val".
class TrackingRecorder : public Common::Tracking {
public:
    explicit TrackingRecorder(std::vector<std::string>& heard) : heard(heard) {}
    void ev(std::string_view name, std::string_view key, std::string_view val) override {
        heard.push_back(fmt::format("{}/{}/{}", name, key, val));
    }
    // Refers to the test's own vector, so the test can still read the events after install has
    // taken over the recorder.
    std::vector<std::string>& heard;
};

/// Rows 1 to 5 whose thresholds are the row's number times 10 in every score.
void fiveRows() {
    // Row 0 is a blank filler that makes a row's index equal its grade. Row 3 alone has a recovery
    // duration of 0, to stand for a row that gives none.
    CfgStoreGrade::data.assign(1, {});
    for (int i = 1; i <= 5; ++i)
        CfgStoreGrade::data.push_back({.grade = i,
                                       .scoreArticle = i * 10,
                                       .scoreFood = i * 10,
                                       .scoreEmployee = i * 10,
                                       .CustomerAttractMax = 100 + i,
                                       .CustomerAttractRecoveryDuration = i == 3 ? 0 : 60 - i});
}

} // namespace

TEST(StoreGradeTest, TheGradeIsTheLastRowMetBeforeTheFirstMissed) {
    fiveRows();
    struct Case {
        int article, food, employee, grade;
    };
    // Rows are tried upwards and all three scores must meet a row. With 25 in each, rows 1 and 2
    // (10 and 20) are met and row 3 (30) is missed, which gives 2; an article score of 9 already
    // misses row 1, which gives 0.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{9, 99, 99, 0}, Case{25, 25, 25, 2},
                          // Row 3 is missed in food alone; meeting row 4 elsewhere does not help.
                          Case{45, 29, 45, 2}, Case{50, 50, 50, 5}, Case{999, 999, 999, 5}}) {
        EXPECT_EQ(StoreGradeCalc::exe(c.article, c.food, c.employee), c.grade)
            << c.article << " " << c.food << " " << c.employee;
        EXPECT_EQ(StoreGradeCalc::grade, c.grade);
    }
}

class StoreGradeUpdateTest : public EngineTest {};

TEST_F(StoreGradeUpdateTest, OnlyANewGradeCountsAsAChangeAndSetsTheAttractionsRow) {
    std::vector<std::string> events;
    Common::Tracking::install(std::make_unique<TrackingRecorder>(events));
    fiveRows();
    // The new row 1 sets no score thresholds, so an empty player reaches it, while row 2 still
    // asks for 20.
    CfgStoreGrade::data[1] = {.grade = 1, .CustomerAttractMax = 12, .CustomerAttractRecoveryDuration = 40};
    int refreshed = 0;
    StoreGradeUpdater::onChanged = [&] { ++refreshed; };
    CustomerAttract::power = {.current = 70, .max = 30};

    EXPECT_TRUE(StoreGradeUpdater::update());
    EXPECT_EQ(StoreGradeUpdater::grade, 1);
    EXPECT_EQ(CustomerAttract::power.max, 12);
    EXPECT_EQ(CustomerAttract::power.current, 70) << "the power is not clamped";
    EXPECT_EQ(CustomerAttract::cycleCtrl.duration, 40);
    EXPECT_FALSE(StoreGradeUpdater::update());
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Sim_Logic/StoreGrade/Current_1", "Sim_Logic/StoreGrade/Current_1"}));

    // Row 3 gives no period: the last one stays.
    CfgStoreGrade::data[1].CustomerAttractRecoveryDuration = 40;
    // With rows 1 to 3 asking for nothing, scores of 0 climb to grade 3 and stop at row 4, which
    // needs 40.
    for (size_t i = 1; i <= 3; ++i) CfgStoreGrade::data[i].scoreArticle = CfgStoreGrade::data[i].scoreFood = 0;
    for (size_t i = 1; i <= 3; ++i) CfgStoreGrade::data[i].scoreEmployee = 0;
    EXPECT_TRUE(StoreGradeUpdater::update());
    EXPECT_EQ(StoreGradeUpdater::grade, 3);
    EXPECT_EQ(CustomerAttract::power.max, 103);
    EXPECT_EQ(CustomerAttract::cycleCtrl.duration, 40);
}

TEST_F(StoreGradeUpdateTest, ScoresCountEveryOwnedGradeAndDishesAndStaffUpToTheirGrade) {
    CfgBuild::data["Hall/A"].grade = {{.scoreArticle = 10}, {.scoreArticle = 30}, {.scoreArticle = 500}};
    CfgFood::data["001"].grade = {{.scoreFood = 5}, {.scoreFood = 7}, {.scoreFood = 100}};
    CfgRoleGrade::data["Chef"] = {{.scoreEmployee = 2}, {.scoreEmployee = 3}};
    Player& player = Player::ins();
    // Owning grades 0 and 1 adds 10 + 30 = 40, without the 500 of grade 2. The second location has
    // no config row and adds nothing.
    player.build["Hall/A"] = {.id = "Hall/A", .owned = {0, 1}, .current = 1};
    player.build["Hall/Unknown"] = {.id = "Hall/Unknown", .owned = {0}, .current = 0};
    // A stored grade is an index and includes the grades below it: 1 gives 5 + 7 = 12, without the
    // 100.
    player.food = {{"001", 1}, {"Unknown", 3}, {"Unlearned", -1}};
    player.employee = {{"Chef", 5}};
    EXPECT_EQ(StoreGradeCalc::calcScoreArticle(), 40);
    EXPECT_EQ(StoreGradeCalc::calcScoreFood(), 12);
    EXPECT_EQ(StoreGradeCalc::calcScoreEmployee(), 5) << "grades beyond the role's list add nothing";
}

class AutoIncomeTest : public EngineTest {
protected:
    AutoIncomeTest() {
        CfgAutoIncome::data.clear();
        for (int i = 1; i <= 5; ++i)
            CfgAutoIncome::data[std::to_string(i)] = {.id = std::to_string(i), .moneyPerMin = i * 10, .max = i * 300};
    }
    // Replaces whatever the desk owned with grades 0 up to grades - 1; the number of them, not the
    // highest, is what a test passes.
    static void ownDesk(int grades) {
        Player::BuildItem& desk = Player::ins().build[AutoIncomeTime::DeskLocation];
        desk.owned.clear();
        for (int i = 0; i < grades; ++i) desk.owned.insert(i);
    }
};

TEST_F(AutoIncomeTest, TheDesksOwnedGradesPickTheRowAndTheLastRowServesBeyondIt) {
    AutoIncomeLogic::update();
    EXPECT_EQ(AutoIncomeLogic::moneyPerMin, 0) << "no desk, no income";
    ownDesk(2);
    AutoIncomeLogic::update();
    EXPECT_EQ(AutoIncomeLogic::moneyPerMin, 20);
    // Seven grades go past the five rows, so row 5 serves: 50 a minute and a cap of 5 * 300 =
    // 1500.
    ownDesk(7);
    AutoIncomeLogic::update();
    EXPECT_EQ(AutoIncomeLogic::moneyPerMin, 50);
    EXPECT_EQ(AutoIncomeLogic::max, 1500);
}

TEST_F(AutoIncomeTest, IncomeCountsWholeMinutesUpToTheCapAndATakeStartsAgain) {
    AutoIncomeLogic::moneyPerMin = 10;
    AutoIncomeLogic::max = 300;
    const DateTime now = DateTime::now();
    // 45 whole minutes at 10 would make 450, which the cap cuts to 300. Below, 7 minutes 59
    // seconds count as 7 minutes, hence 70.
    AutoIncomeTime::dt() = now.plusSeconds(-(45 * 60 + 30));
    EXPECT_EQ(AutoIncomeLogic::getIncome(), 300);
    AutoIncomeTime::dt() = now.plusSeconds(-(7 * 60 + 59));
    EXPECT_EQ(AutoIncomeLogic::getIncome(), 70);
    AutoIncomeTime::dt() = now.plusSeconds(600);
    EXPECT_EQ(AutoIncomeLogic::getIncome(), 0) << "a clock set back earns nothing";

    AutoIncomeTime::dt() = now.plusSeconds(-(7 * 60 + 59));
    Common::Account::ins().money = 5;
    // The argument multiplies the income: 5 + 2 * 70 = 145.
    AutoIncomeLogic::take(2);
    EXPECT_EQ(Common::Account::ins().money, 145);
    EXPECT_EQ(AutoIncomeLogic::getIncome(), 0);
    // The stored moment is the one a later run counts from.
    AutoIncomeTime::dt() = now.plusSeconds(-3600);
    // Loading must replace the hour-old moment just set in memory, which would otherwise earn the
    // full 300; a 0 shows that take stored its own moment.
    AutoIncomeTime::load();
    EXPECT_EQ(AutoIncomeLogic::getIncome(), 0);
}

class FeatureGateTest : public EngineTest {};

TEST_F(FeatureGateTest, AFeatureOpensOnceItsMainTaskIsPassed) {
    // Lottery is named by the task at index 2, so it opens when task.main reaches 3, the first
    // position past that task, and stays open beyond the end of the list.
    CfgTaskMain::data = {{.guide = ""}, {.guide = "Menu"}, {.guide = "Lottery"}};
    for (int main = 0; main <= 4; ++main) {
        Player::ins().task.main = main;
        EXPECT_EQ(FuncEnabledCheck::test("Lottery"), main >= 3) << main;
        EXPECT_TRUE(FuncEnabledCheck::test("MT")) << "no task names it";
    }
}

TEST_F(StoreGradeUpdateTest, AGradeEarnedIsHeardButNotTheOneTheRestaurantOpensWithNorALoss) {
    const HeardClips heard(Sound::player());
    const auto allScoresNeed = [](int score) {
        for (size_t i = 1; i < CfgStoreGrade::data.size(); ++i)
            CfgStoreGrade::data[i].scoreArticle = CfgStoreGrade::data[i].scoreFood =
                CfgStoreGrade::data[i].scoreEmployee = score * static_cast<int>(i);
    };
    fiveRows();
    // A grade of -1 stands for none worked out yet, so the jump to 5 that follows is an opening
    // and not a rise.
    StoreGradeUpdater::grade = -1;
    allScoresNeed(0);
    ASSERT_TRUE(StoreGradeUpdater::update());
    EXPECT_TRUE(heard.clips.empty()) << "the grade the restaurant opens with is no news";

    // Keeping rows 0 to 2 makes 2 the highest grade left, a drop from 5. Restoring the rows below
    // then gives a real rise from 2 to 5, which plays one clip.
    CfgStoreGrade::data.resize(3);
    ASSERT_TRUE(StoreGradeUpdater::update());
    EXPECT_EQ(StoreGradeUpdater::grade, 2);
    EXPECT_TRUE(heard.clips.empty()) << "a grade lost";

    fiveRows();
    allScoresNeed(0);
    ASSERT_TRUE(StoreGradeUpdater::update());
    EXPECT_EQ(heard.clips, std::vector<std::string>{"Game2/Audio/Sound/store_grade_up"});
}
