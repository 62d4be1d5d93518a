/*
 * Checks that the player's progress and the account survive being written and read back, and that
 * spending, upgrades and awards leave the right state in memory and on disk. Progress lives in one
 * shared Player, which PlayerPersist writes to user/sim.xml, while coins go to user/account.xml.
 * The round trips save, reset the Player in memory and load again, so that what is compared can
 * only come from the file. Other tests write a save by hand, or look at the files to see whether
 * an action saved or left them alone.
 */
#include <gmock/gmock.h>

#include "Common/account/Account.h"
#include "Engine/core/Log.h"
#include "GameSim/SimTest.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/DataPersistHelper.h"
#include "GameSim/management/state/Employees.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/Awards.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/data/DataPersist.h"

using namespace GameSim;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class SaveTest : public SimTest {
protected:
    // Assigns over the shared object in place, so a reference to it taken earlier stays valid and
    // sees what is loaded next.
    static void forget() { Player::ins() = {}; }
};

TEST_F(SaveTest, EverySavedPartComesBackInItsOrder) {
    Player& player = Player::ins();
    // The keys are out of alphabetical order on purpose of the check: a container or file that
    // sorted them would give 001 first and fail.
    player.food = {{"002", 1}, {"001", 0}};
    player.employee = {{"Waiter_Male_001", 2}};
    player.task.main = 7;
    player.task.achievement = {{TaskType::FoodGet, 3}, {TaskType::ArticleTotal, 1}};
    player.narrativeCustomerUnlock = {"Male_001"};
    player.obstacleCleared = {"Obstacle_002", "Obstacle_001"};
    player.guide = {"First"};
    player.recordTotal = {5, 7, 9};
    player.record = {1, 2, 3};
    // Owning grades 0 and 2 leaves a gap at 1, which tells a list of owned grades apart from a
    // mere highest grade.
    player.build["Hall/Floor"] = {.id = "Hall/Floor", .owned = {0, 2}, .current = 2};
    player.build["Hall/CashierDesk"] = {.id = "Hall/CashierDesk", .owned = {0}, .current = 0};
    PlayerPersist::save();
    // Without this the comparisons would pass on the values still in memory, even if nothing had
    // been loaded.
    forget();
    PlayerPersist::load();

    EXPECT_THAT(player.food, ElementsAre(Pair("002", 1), Pair("001", 0)));
    EXPECT_THAT(player.employee, ElementsAre(Pair("Waiter_Male_001", 2)));
    EXPECT_EQ(player.task.main, 7);
    EXPECT_THAT(player.task.achievement, ElementsAre(Pair(TaskType::FoodGet, 3), Pair(TaskType::ArticleTotal, 1)));
    EXPECT_THAT(player.narrativeCustomerUnlock, ElementsAre("Male_001"));
    EXPECT_THAT(player.obstacleCleared, ElementsAre("Obstacle_002", "Obstacle_001"));
    EXPECT_THAT(player.guide, ElementsAre("First"));
    // The three counts differ, so two fields swapped in the file would show.
    EXPECT_EQ(player.recordTotal.receivingCustomer, 5);
    EXPECT_EQ(player.recordTotal.attractCustomer, 7);
    EXPECT_EQ(player.recordTotal.rubbish, 9);
    EXPECT_EQ(player.record.receivingCustomer, 1) << "a main task's count outlives the game's closing";
    EXPECT_EQ(player.record.attractCustomer, 2);
    EXPECT_EQ(player.record.rubbish, 3);
    ASSERT_EQ(player.build.size(), 2u);
    // Hall/CashierDesk sorts before Hall/Floor, so this holds only if the order of insertion is
    // kept.
    EXPECT_EQ(player.build.begin()->first, "Hall/Floor");
    EXPECT_THAT(player.build.at("Hall/Floor").owned, ElementsAre(0, 2));
    EXPECT_EQ(player.build.at("Hall/Floor").current, 2);
    EXPECT_TRUE(BuildGradeState::isOwned("Hall/Floor", 2));
    EXPECT_FALSE(BuildGradeState::isOwned("Hall/Floor", 1));
    // A location that was never built has no entry, and asking about it answers false.
    EXPECT_FALSE(BuildGradeState::isOwned("Hall/Door_001", 0));
    EXPECT_TRUE(BuildGradeState::isUsing("Hall/Floor", 2));
}

// The world map pays the wheel's staff into a restaurant that no scene of this run has loaded.
TEST_F(SaveTest, AnAwardPaidBeforeTheRestaurantIsLoadedKeepsTheSavedRestaurant) {
    // The save exists on disk only, and the Player in memory is still empty when the award is
    // paid.
    writeData("user/sim.xml", R"(<Sim>
  <TaskMain>7</TaskMain>
  <Build><Item Id="Hall/Floor" Current="0"><Owned><Item>0</Item></Owned></Item></Build>
</Sim>)");
    // The award has to take in the saved state before it adds the staff member and writes. Saving
    // the empty Player with one employee would wipe the task and the floor.
    GetAward::exe(AwardType::Role, 1, "Waiter_Male_001");
    // Drops what the award left in memory, so the load below shows what it wrote to the file.
    forget();
    PlayerPersist::load();

    const Player& player = Player::ins();
    EXPECT_EQ(player.task.main, 7);
    EXPECT_TRUE(player.build.contains("Hall/Floor"));
    EXPECT_TRUE(player.employee.contains("Waiter_Male_001"));
}

TEST_F(SaveTest, AGradeBelowTheFirstIsLoggedAndLeftOut) {
    // Four grades lie below 0: dish 001, Cat_001, the floor's current grade and one owned grade of
    // the wall. Each gives one warning.
    writeData("user/sim.xml", R"(<Sim>
  <Food><Item k="001" v="-1"/><Item k="002" v="1"/></Food>
  <Employee><Item k="Cat_001" v="-3"/></Employee>
  <Build>
    <Item Id="Hall/Floor" Current="-2"><Owned><Item>0</Item></Owned></Item>
    <Item Id="Hall/Wall_001" Current="1"><Owned><Item>-1</Item><Item>1</Item></Owned></Item>
  </Build>
</Sim>)");
    PlayerPersist::load();

    const Player& player = Player::ins();
    EXPECT_THAT(player.food, ElementsAre(Pair("002", 1)));
    EXPECT_TRUE(player.employee.empty());
    // A bad current grade drops the whole location, although its owned grade 0 is valid. A bad
    // owned grade, as on the wall, drops only itself.
    EXPECT_FALSE(player.build.contains("Hall/Floor"));
    EXPECT_THAT(player.build.at("Hall/Wall_001").owned, ElementsAre(1));
    EXPECT_EQ(logged(Engine::Log::Level::Warning).size(), 4u);
}

TEST_F(SaveTest, ANewGameHasItsFirstRoomsAndDishWithoutASave) {
    // Put in before any load, so that a load that cleared the Player would be noticed when no file
    // exists.
    Player::ins().employee = {{"Cat_001", 0}};
    PlayerPersist::load();
    // The expected message says that there is no configuration file. It is logged as information
    // and not as a warning.
    EXPECT_THAT(logged(Engine::Log::Level::Info), testing::Contains(HasSubstr("没有配置文件")));
    EXPECT_EQ(Player::ins().employee.size(), 1u) << "a missing file changes nothing";

    DefualtEnv::setup();
    EXPECT_EQ(Common::Account::ins().money, 10000);
    std::vector<std::string> built;
    for (const auto& [id, item] : Player::ins().build) {
        built.push_back(id);
        EXPECT_THAT(item.owned, ElementsAre(0));
        EXPECT_EQ(item.current, 0);
    }
    // The order counts too, since the ids are collected as the map yields them.
    EXPECT_THAT(built, ElementsAre("Hall/CashierDesk", "Hall/Wall_001", "Hall/Floor", "Kitchen/FoodWorktop_001",
                                   "Kitchen/Floor", "Kitchen/Wall_001", "Vestibule/Steps_001", "Vestibule/Parterre_001",
                                   "Vestibule/DisplayBoard_001"));
    EXPECT_THAT(Player::ins().food, ElementsAre(Pair("001", 0)));
    // The employee from the start of the test is still there, so the setup adds the first rooms
    // and dish without resetting the rest.
    EXPECT_EQ(Player::ins().employee.size(), 1u);
    EXPECT_EQ(readData("user/sim.xml"), "") << "the first state is not saved by itself";
}

TEST_F(SaveTest, SpendingTakesNoMoreThanThereIs) {
    loadShippedTables();
    Common::Account::ins().money = 40;
    // One coin more than there is: the call is refused, the balance stays and no account file is
    // written. Exactly 40 is allowed and leaves 0.
    EXPECT_FALSE(NumericalHelper::moneySub(41));
    EXPECT_EQ(Common::Account::ins().money, 40);
    EXPECT_EQ(readData("user/account.xml"), "");
    EXPECT_TRUE(NumericalHelper::moneySub(40));
    EXPECT_EQ(Common::Account::ins().money, 0);
    EXPECT_THAT(readData("user/account.xml"), HasSubstr("0"));
}

TEST_F(SaveTest, GradeLaddersEndAtTheirLastGrade) {
    loadShippedTables();
    // Grades count from 0, so the last one is the number of rows less one.
    const int lastDishGrade = static_cast<int>(CfgFood::data.at("001").grade.size()) - 1;
    Player::ins().food = {{"001", lastDishGrade}};
    const FoodState::Ret top = FoodState::get("001");
    EXPECT_EQ(top.type, FoodState::Ret::Type::MaxGrade);
    EXPECT_EQ(top.cfgCurrent->idx, lastDishGrade);
    // At the top there is no next grade and the pointer is null, so callers must look at the type
    // or the pointer before using it.
    EXPECT_EQ(top.cfgNext, nullptr);
    // A dish not yet learned has no current grade, and its next one is grade 0.
    const FoodState::Ret unknown = FoodState::get("002");
    EXPECT_EQ(unknown.type, FoodState::Ret::Type::Empty);
    EXPECT_EQ(unknown.cfgNext->idx, 0);

    const int lastStaffGrade = static_cast<int>(CfgRoleGrade::data.at("Sales_Female_002").size()) - 1;
    // One staff member stands at the bottom of a ladder and one at the top, to get both answers.
    Player::ins().employee = {{"Waiter_Male_001", 0}, {"Sales_Female_002", lastStaffGrade}};
    const RoleGradeState waiter = RoleGradeState::get("Waiter_Male_001");
    EXPECT_EQ(waiter.type, RoleGradeState::Type::Upgradeable);
    EXPECT_EQ(waiter.cfgNext->idx, 1);
    EXPECT_EQ(RoleGradeState::get("Sales_Female_002").type, RoleGradeState::Type::MaxGrade);
}

TEST_F(SaveTest, StoredCollectionsReadBackWhatWasWritten) {
    DataPersistHelper::write("Map", tsl::ordered_map<std::string, int>{{"a", 1}, {"b", 2}});
    DataPersistHelper::write("Set", tsl::ordered_set<std::string>{"a", "b"});
    // Every entry ends with its separator, the last one too, and reading must not make an empty
    // entry of what follows it.
    EXPECT_EQ(Ox::DataPersist::getString("Map"), "a,1|b,2|");
    EXPECT_EQ(Ox::DataPersist::getString("Set"), "a,b,");
    tsl::ordered_map<std::string, int> map;
    tsl::ordered_set<std::string> set;
    DataPersistHelper::read("Map", map);
    DataPersistHelper::read("Set", set);
    EXPECT_THAT(map, ElementsAre(Pair("a", 1), Pair("b", 2)));
    EXPECT_THAT(set, ElementsAre("a", "b"));
}

TEST_F(SaveTest, AStaffUpgradeIsRefusedForCoinsFirstAndOtherwisePaidAndSaved) {
    loadShippedTables();
    Player::ins().employee = {{"Waiter_Male_001", 0}};
    // The grade after 0. Price and required store grade are taken from the table, so the test
    // follows the shipped numbers.
    const auto& next = CfgRoleGrade::data.at("Waiter_Male_001").at(1);
    Common::Account::ins() = {};
    Common::Account::ins().money = next.costMoney - 1;
    // Both conditions fail now, one coin and one store grade short. The answer names the coins,
    // which shows that they are checked first.
    StoreGradeCalc::grade = next.conditionStoreGrade - 1;
    EXPECT_EQ(EmployeeUpgrade::exe("Waiter_Male_001"), Refusal::Money);
    EXPECT_EQ(Player::ins().employee.at("Waiter_Male_001"), 0);

    Common::Account::ins().money = next.costMoney;
    // The coins suffice but the store grade does not. This refusal must cost nothing, as the same
    // coins pay for the upgrade two lines further on.
    EXPECT_EQ(EmployeeUpgrade::exe("Waiter_Male_001"), Refusal::StoreGrade);
    StoreGradeCalc::grade = next.conditionStoreGrade;
    EXPECT_EQ(EmployeeUpgrade::exe("Waiter_Male_001"), Refusal::None);
    EXPECT_EQ(Common::Account::ins().money, 0);
    EXPECT_EQ(Player::ins().employee.at("Waiter_Male_001"), 1);
    EXPECT_THAT(readData("user/sim.xml"), HasSubstr("Waiter_Male_001"));
}

TEST_F(SaveTest, TheAutosaveWritesEveryTenSecondsAndOnceMoreWhenItStops) {
    GameSim::WorldNode::ins().root = Engine::Node::create("World");
    // Stopping writes a last save only when an autosave is running, so this call must leave no
    // file.
    PlayerPersist::stopAutoSave();
    EXPECT_EQ(readData("user/sim.xml"), "") << "nothing was running";

    Player::ins().guide = {"First"};
    PlayerPersist::startAutoSave();
    // Stops half a second short of the period. The next second passes it by half a second, so the
    // first write falls between the two checks.
    runFor(PlayerPersist::AutoSaveSeconds - 0.5);
    EXPECT_EQ(readData("user/sim.xml"), "");
    runFor(1);
    EXPECT_THAT(readData("user/sim.xml"), HasSubstr("First"));

    // Changed after the last periodic write, so only the save made on stopping can carry it to the
    // file.
    Player::ins().obstacleCleared = {"Obstacle_003"};
    PlayerPersist::stopAutoSave();
    EXPECT_THAT(readData("user/sim.xml"), HasSubstr("Obstacle_003"));
}
