/*
 * Checks how table rows become tasks, how the player's state is measured against them and what
 * receiving a finished one does. The first fixture loads small tables and resets the shared Player
 * and Account singletons, so a test starts from known values. Tests then change Player, read
 * progress through TaskState or TaskHint, and let TaskReceive pay the award and move the line on.
 * The second fixture checks the consistency and wording of the shipped tables instead.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "Common/account/Account.h"
#include "Common/config/StringTables.h"
#include "GameSim/SimTest.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/Awards.h"
#include "GameSim/management/tasks/TaskState.h"
#include "Ox/data/Unzip.h"
#include "Ox/table/Record.h"
#include "Ox/text/StringTable.h"

using namespace GameSim;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

/// Task lines of the test's own over the shipped texts, so that names read as the player reads them.
class TasksTest : public SimTest {
protected:
    // The order matters: the texts are unpacked before the string tables load, and the test's
    // tables are written before ConfigLoader reads them.
    TasksTest() {
        Ox::ZipHelper::ExtractAll(Ox::StreamingAssetReader::read("PersistentData.zip").value(), data.string());
        Common::CfgStringTableLoader::exe();
        Ox::StringTable::setCurrentTableName("English");
        writeEmptyTables();
        // Two grade rows for one location: grade 0 holds Plant_001 and grade 1 holds Plant_002,
        // which lets a test tell an article once held from the one standing there now.
        writeTable("build",
                   "[Main]\nid\tPlaceLayer\tAlignmentType\tAppearAnim\nHall/Plant_001\tGound\t\t\n"
                   "[Grade]\nid\tCondition_StoreGrade\tCost_Money\tCost_Money2\tScoreArticle\tArticleID\n"
                   "Hall/Plant_001\t0\t0\t0\t1\tPlant_001\nHall/Plant_001\t0\t0\t0\t1\tPlant_002\n");
        writeTable("task_main",
                   "[Main]\nType\tVal\tAward\tPlotId\tGuide\n"
                   "ArticleGet\tHall/Plant_001,Plant_001\tMoney=100|MtPropHammer=2\t\t\n"
                   "ReceivingCustomer\t3\tMoney2=5\tStory_1\tMT\n"
                   "ReceivingCustomerTotal\t3\tRole=Waiter_Male_001\t\t\n");
        writeTable("task_achievement",
                   "[Main]\nType\tVal\tAward\n"
                   "FoodTotal\t1\tMoney=10\nEmployeeGrade\t2,3\tMtBoosterRainbow=1\nFoodTotal\t2\tMoney=20\n"
                   "Nothing\t1\tMoney=1\n");
        ConfigLoader::loadTable();
        Player::ins().employee.clear();
        Common::Account::ins().money = 0;
        Common::Account::ins().propCount.data.clear();
        Common::Account::ins().boosterCount.data.clear();
    }

    // Builds a record without PlotId and Guide columns, which therefore parse to nullopt; an empty
    // cell in a loaded table gives an empty string instead.
    static Ox::Record row(const std::string& type, const std::string& val, const std::string& award = "") {
        return Ox::Record({{"Type", type}, {"Val", val}, {"Award", award}}, "test");
    }
};

TEST_F(TasksTest, ARowReadsItsTargetByItsKind) {
    // The line break after the comma does not become part of the second name. An article task aims
    // at one thing, so n is 1.
    const CfgTask article = TaskParser::parse(row("ArticleGet", "Hall/Plant_001,\nPlant_001")).value();
    EXPECT_THAT(article, FieldsAre(TaskType::ArticleGet, 1, 0, "Hall/Plant_001", "Plant_001", testing::_, std::nullopt,
                                   std::nullopt));
    // A kind may also be given by its number: 12 is EmployeeGrade. Its value splits into n = 2
    // staff and n2 = 3, the grade they need.
    const CfgTask grade = TaskParser::parse(row("12", "2,3")).value();
    EXPECT_EQ(grade.type, TaskType::EmployeeGrade);
    EXPECT_EQ(grade.n, 2);
    EXPECT_EQ(grade.n2, 3);
    EXPECT_EQ(TaskParser::parse(row("FoodGet", "002"))->str, "002");
    // An unreadable count becomes 0 and the row still parses, whereas a kind in the wrong case
    // gives no task at all.
    EXPECT_EQ(TaskParser::parse(row("FoodTotal", "many"))->n, 0);
    EXPECT_FALSE(TaskParser::parse(row("foodtotal", "1")));

    // The loader drops the row of no kind and groups the ladders by kind, in table order.
    ASSERT_EQ(CfgTaskAchievementMgr::data.size(), 2u);
    EXPECT_EQ(CfgTaskAchievementMgr::data.begin()->first, TaskType::FoodTotal);
    EXPECT_EQ(CfgTaskAchievementMgr::data.at(TaskType::FoodTotal).at(1).n, 2);
    EXPECT_EQ(CfgTaskMain::data.at(1).plotId, "Story_1");
    EXPECT_EQ(CfgTaskMain::data.at(0).guide, "");
}

TEST_F(TasksTest, AwardListsKeepTheirRawValueAndLogAnUnknownKind) {
    // The bar, the comma and the line break all separate awards. The raw text is kept beside the
    // number because a role is named by its id, and text that is no number counts as 0.
    EXPECT_THAT(AwardParser::parseList("Money=100|MtPropHammer=2,Role=Waiter_Male_001\nMoney=abc"),
                ElementsAre(FieldsAre(AwardType::Money, 100, "100"), FieldsAre(AwardType::MtPropHammer, 2, "2"),
                            FieldsAre(AwardType::Role, 0, "Waiter_Male_001"), FieldsAre(AwardType::Money, 0, "abc")));
    // An unknown kind is not dropped: it stays in the list as None with its amount, and the log
    // tells of the mistake.
    EXPECT_THAT(AwardParser::parseList("Gold=5"), ElementsAre(FieldsAre(AwardType::None, 5, "5")));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Gold")));
}

TEST_F(TasksTest, ProgressCountsByTheKindOfTask) {
    const CfgTask& plant = CfgTaskMain::data.at(0);
    EXPECT_EQ(TaskState::getTaskCurrentProgress(plant), 0);
    // An earlier grade that held the article still counts after the location moved on.
    Player::ins().build["Hall/Plant_001"] = {.id = "Hall/Plant_001", .owned = {0, 1}, .current = 1};
    EXPECT_EQ(TaskState::getTaskCurrentProgress(plant), 1);
    // One location with two owned grades gives 2, so the total counts owned grades rather than
    // locations.
    EXPECT_EQ(TaskState::getTaskCurrentProgress({.type = TaskType::ArticleTotal}), 2);

    CfgEmployee::data = {{"A"}, {"B"}, {"C"}, {""}};
    const CfgTask& grade = CfgTaskAchievementMgr::data.at(TaskType::EmployeeGrade).at(0);
    // Stored grades start at 0, so grade 3 is a stored 2. A with 2 and C with 5 reach it, B with 1
    // does not, and Unlisted is left out because it has no row in CfgEmployee. That makes 2, just
    // as many as the task wants.
    Player::ins().employee = {{"A", 2}, {"B", 1}, {"C", 5}, {"Unlisted", 9}};
    EXPECT_EQ(TaskState::getTaskCurrentProgress(grade), 2);
    EXPECT_TRUE(TaskState::getAchievement(TaskType::EmployeeGrade).isTaskCompleted);
    EXPECT_EQ(TaskState::getName(grade), "Raise 2 staff to grade 3");
}

TEST_F(TasksTest, ReceivingAMainTaskMovesTheLineAndStartsThePlainCountersAgain) {
    Player& player = Player::ins();
    player.build["Hall/Plant_001"] = {.id = "Hall/Plant_001", .owned = {0}, .current = 0};
    player.count(&Player::Record::receivingCustomer);
    EXPECT_TRUE(TaskHint::testMain());

    TaskReceive::main();
    EXPECT_EQ(player.task.main, 1);
    EXPECT_EQ(Common::Account::ins().money, 100);
    EXPECT_EQ(Common::Account::ins().propCount.get(GameMt::PropType::Hammer), 2);
    const TaskState next = TaskState::getMain();
    EXPECT_EQ(next.currentProgress, 0);
    EXPECT_EQ(next.name, "Serve 3 customers");
    EXPECT_FALSE(TaskHint::testMain());

    for (int i = 0; i < 2; ++i) player.count(&Player::Record::receivingCustomer);
    // Counting raises the plain record and the total together, but the receipt resets the plain
    // one alone: 1 customer before it and 2 after make a total of 3, against 2 for the current
    // task.
    EXPECT_EQ(TaskState::getTaskCurrentProgress(CfgTaskMain::data.at(2)), 3);
    EXPECT_EQ(TaskState::getMain().currentProgress, 2);
}

TEST_F(TasksTest, AFinishedLineKeepsShowingItsLastTask) {
    // The line's three rows have positions 0 to 2, so 3 is past the end and getMain must fall back
    // to the last row.
    Player::ins().task.main = 3;
    const TaskState main = TaskState::getMain();
    EXPECT_TRUE(main.isLineCompleted);
    EXPECT_EQ(main.cfgTask.type, TaskType::ReceivingCustomerTotal);
    Player::ins().recordTotal.receivingCustomer = 5;
    EXPECT_FALSE(TaskHint::testMain());

    // Two dishes meet both FoodTotal rows, whose targets are 1 and 2. A receipt pays one row and
    // moves on by one, so two of them add up to 10 + 20 = 30.
    Player::ins().food = {{"001", 0}, {"002", 0}};
    EXPECT_TRUE(TaskHint::testAchievement());
    TaskReceive::achievement(TaskType::FoodTotal);
    EXPECT_EQ(Player::ins().task.achievement.at(TaskType::FoodTotal), 1);
    TaskReceive::achievement(TaskType::FoodTotal);
    const TaskState food = TaskState::getAchievement(TaskType::FoodTotal);
    EXPECT_TRUE(food.isLineCompleted);
    EXPECT_EQ(food.cfgTask.n, 2);
    EXPECT_EQ(Common::Account::ins().money, 30);
    EXPECT_FALSE(TaskHint::test());
}

// A reward that pays nothing saves nothing, and the receipt must not depend on it: a staff reward for someone already
// working.
TEST_F(TasksTest, AReceivedAchievementIsSavedAtOnceWhateverItsReward) {
    CfgTaskAchievementMgr::data[TaskType::EmployeeTotal] = {
        {.type = TaskType::EmployeeTotal, .n = 1, .award = {{.awardType = AwardType::Role, .str = "Waiter_Male_001"}}}};
    Player::ins().employee = {{"Waiter_Male_001", 0}};
    TaskReceive::achievement(TaskType::EmployeeTotal);

    // Wiping the tasks in memory leaves the saved file as the one source of the 1 read after
    // loading.
    Player::ins().task = {};
    PlayerPersist::load();
    EXPECT_EQ(Player::ins().task.achievement[TaskType::EmployeeTotal], 1);
}

TEST_F(TasksTest, AStaffRewardHiresOnceAndCountsAreShownInDescriptions) {
    GetAward::exe(AwardType::Role, 0, "Waiter_Male_001");
    // Grade 3 marks the existing entry: hiring the same person again would put it back to the
    // starting grade.
    Player::ins().employee["Waiter_Male_001"] = 3;
    GetAward::exe(AwardType::Role, 0, "Waiter_Male_001");
    EXPECT_EQ(Player::ins().employee.at("Waiter_Male_001"), 3);

    GetAward::exe(AwardType::MtBoosterRainbow, 2);
    GetAward::exe(AwardType::MtBoosterRainbow, 1);
    EXPECT_EQ(Common::Account::ins().boosterCount.get("Rainbow"), 3);
    EXPECT_THAT(AwardString::getDescription(AwardType::MtBoosterRainbow), HasSubstr("You have: 3"));
    GetAward::exe(AwardType::Money2, 7);
    EXPECT_THAT(AwardString::getDescription(AwardType::Money2), HasSubstr("You have 7."));
    EXPECT_TRUE(readData("user/sim.xml").find("Waiter_Male_001") != std::string::npos);
}

class ShippedTasksTest : public SimTest {
protected:
    ShippedTasksTest() {
        loadShippedTables();
        Common::CfgStringTableLoader::exe();
        Ox::StringTable::setCurrentTableName("Chinese");
    }
};

TEST_F(ShippedTasksTest, EachTaskNamesWhatExistsAndOpensOneThingAtMost) {
    ASSERT_FALSE(CfgTaskMain::data.empty());
    for (const CfgTask& task : CfgTaskMain::data) {
        EXPECT_NE(task.type, TaskType::None);
        EXPECT_FALSE(TaskState::getName(task).empty());
        const bool staff =
            std::ranges::any_of(task.award, [](const Award& a) { return a.awardType == AwardType::Role; });
        // A missing column and an empty cell both count as nothing, hence value_or. A task with a
        // staff award and a guide, say, would sum to 2 and fail.
        EXPECT_LE(int(staff) + int(!task.plotId.value_or("").empty()) + int(!task.guide.value_or("").empty()), 1)
            << nameOf(task.type);
    }
    for (const auto& [type, line] : CfgTaskAchievementMgr::data)
        for (const CfgTask& task : line) EXPECT_FALSE(TaskState::getName(task).empty()) << nameOf(type);
}

TEST_F(ShippedTasksTest, SentencesCallThingsAsTheShopDoesAndPlacesByWhereTheyAreInChineseAndReadAsPlainEnglish) {
    std::vector<CfgTask> naming;
    std::ranges::copy_if(CfgTaskMain::data, std::back_inserter(naming), [](const CfgTask& task) {
        return task.type == TaskType::ArticleGet || task.type == TaskType::FoodGet;
    });
    ASSERT_FALSE(naming.empty());
    for (const CfgTask& task : naming) {
        const std::string key = "TaskName#" + std::string(nameOf(task.type));
        if (task.type == TaskType::ArticleGet) {
            const std::string article = ArticleStringHelper::getName(task.str2);
            const std::string place = Ox::StringTable::get("TaskPlace#" + task.str);
            const std::string sentence = TaskState::getName(task);
            EXPECT_EQ(sentence, Ox::StringTable::get(key, {{"val", article}, {"val2", place}}));
            // The shop names a location for what stands there ("烤炉"), which as the place read "在烤炉摆上烤炉".
            EXPECT_NE(place, BuildStringHelper::getBuildLocationName(task.str)) << sentence;
            // The first and last occurrence coincide when the sentence names the article no more
            // than once.
            EXPECT_EQ(sentence.find(article), sentence.rfind(article)) << sentence;
        } else
            EXPECT_EQ(TaskState::getName(task),
                      Ox::StringTable::get(key, {{"val", FoodStringHelper::getName(task.str)}}));
    }

    Ox::StringTable::setCurrentTableName("English");
    EXPECT_EQ(TaskState::getName(naming.front()), "Put a little round table at the front");
    // A sentence rather than labels strung together: a capital at its start, and none within.
    for (const CfgTask& task : naming) {
        const std::string name = TaskState::getName(task);
        ASSERT_FALSE(name.empty());
        // std::isupper needs values that fit an unsigned char, so both uses convert; the assertion
        // above keeps front() and begin() + 1 valid.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name.front())) &&
                    std::none_of(name.begin() + 1, name.end(), [](unsigned char c) { return std::isupper(c); }))
            << name;
    }
}
