/*
 * Checks which kinds of customers unlock, what they order, which dishes may be learned and how
 * attraction power refills. The fixture loads three small tables of its own over empty ones, so
 * the ids and prices expected below come from its constructor. The tests then set the shared state
 * directly (Player, the account, the device list, the power and its cycle), call one rule and read
 * the result from that same state. Learning a dish ties the parts together: it takes money, adds
 * to the player's food, writes the account file and runs the customer unlocking again.
 */
#include <gmock/gmock.h>

#include <map>

#include "Common/account/Account.h"
#include "GameSim/SimTest.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/kitchen/Dishes.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/state/Player.h"
#include "Ox/data/DataPersist.h"

using namespace Engine;
using namespace GameSim;
using testing::ElementsAre;

class MenuAndCustomersTest : public SimTest {
protected:
    // The empty tables come first because the later writes replace files of the same name. The
    // load comes last, since a second load in the same process does not read the files again.
    MenuAndCustomersTest() {
        writeEmptyTables();
        // R1 and R2 share one device, C1 and C2 another, and I1 has its own. C1 is the one dish
        // with a price: 100 coins and 5 of the second currency.
        writeTable("food",
                   "[Main]\nid\tMakingFacility\tMakingDuration\n"
                   "R1\tRoaster\t10\nR2\tRoaster\t10\nC1\tCoffeeMaker\t5\nC2\tCoffeeMaker\t5\n"
                   "I1\tIceCreamMaker\t5\n"
                   "[Grade]\nid\tCost_Money\tCost_Money4\tPrice\tScoreFood\n"
                   "R1\t0\t0\t10\t1\nR2\t0\t0\t10\t1\nC1\t100\t5\t10\t1\nC2\t0\t0\t10\t1\nI1\t0\t0\t10\t1\n");
        // Two grade rows with one id make a single location with grades 0 and 1, the first
        // bringing Plant_001 and the second Plant_002.
        writeTable("build",
                   "[Main]\nid\tPlaceLayer\tAlignmentType\tAppearAnim\nHall/Plant\tGound\t\t\n"
                   "[Grade]\nid\tCondition_StoreGrade\tCost_Money\tCost_Money2\tScoreArticle\tArticleID\n"
                   "Hall/Plant\t0\t0\t0\t1\tPlant_001\nHall/Plant\t0\t0\t0\t1\tPlant_002\n");
        // Gourmet has two rows that work as alternatives, while Picky's one row asks for a dish,
        // an article and a staff member together.
        writeTable("customer_unlock",
                   "[Main]\nRoleId\tFoodId\tArticleId\tEmployeeId\tEvaluation\n"
                   "Anyone\t\t\t\t1\nGourmet\tC1\t\t\t1\nGardener\t\tPlant_001\t\t1\n"
                   "Regular\t\t\tWaiter\t1\nGourmet\tR1\t\t\t1\nPicky\tC1\tPlant_001\tWaiter\t1\n");
        ConfigLoader::loadTable();
    }

    /// How often each dish is chosen in `draws` choices.
    static std::map<std::string, int> tally(const tsl::ordered_map<std::string, int>& preferences, int draws) {
        // A dish that is never drawn gets no entry, so the size of the map is the number of
        // different dishes chosen.
        std::map<std::string, int> counts;
        for (int i = 0; i < draws; ++i) ++counts[FoodSelect::exe(preferences)];
        return counts;
    }
};

TEST_F(MenuAndCustomersTest, AKindUnlocksOnceByItsFirstRuleThatHolds) {
    CustomerUnlock::exe(false);
    EXPECT_THAT(CustomerUnlock::idsUnlocked, ElementsAre("Anyone"));

    // R1 meets Gourmet's second row while the first, which asks for C1, still fails.
    Player::ins().food = {{"R1", 0}};
    CustomerUnlock::exe(true);
    EXPECT_THAT(CustomerUnlock::idsUnlocked, ElementsAre("Anyone", "Gourmet"));

    // A grade owned once still counts after the location moved on to another.
    Player::ins().build["Hall/Plant"] = {.id = "Hall/Plant", .owned = {0, 1}, .current = 1};
    // With C1 learned as well, Gourmet's first row holds too, yet the kind stays listed once. The
    // new kinds follow in the order of their rows.
    Player::ins().employee = {{"Waiter", 0}};
    Player::ins().food["C1"] = 0;
    CustomerUnlock::exe(true);
    EXPECT_THAT(CustomerUnlock::idsUnlocked, ElementsAre("Anyone", "Gourmet", "Gardener", "Regular", "Picky"));
    // Unlocking a kind that is already in the list reports false.
    EXPECT_FALSE(CustomerUnlock::unlock("Picky"));
}

TEST_F(MenuAndCustomersTest, ACustomerOrdersByItsRule) {
    Player::ins().food = {{"R1", 0}, {"R2", 0}};
    EXPECT_THAT(tally({{"C1", 5}, {"M2", 0}}, 200),
                testing::UnorderedElementsAre(testing::Key("R1"), testing::Key("R2")))
        << "M2 with no learned favourite: any learned dish";
    // Equal weights give about 200 of the 400 draws to each dish. The floor of 150 lies five
    // standard deviations below that, so chance alone hardly ever fails the test.
    const auto anyFavourite = tally({{"C1", 5}, {"C2", 5}, {"M3", 0}}, 400);
    EXPECT_EQ(anyFavourite.size(), 2u) << "M3 with no learned favourite: a favourite all the same, never the marker";
    EXPECT_GT(anyFavourite.at("C1"), 150);
    EXPECT_GT(anyFavourite.at("C2"), 150);

    Player::ins().food = {{"R1", 0}};
    // R1 is now the only learned dish, so its own weight and the Rnd share both have to end at R1.
    const auto mostlyR1 = tally({{"R1", 3}, {"Rnd", 1}, {"M2", 0}}, 400);
    EXPECT_EQ(mostlyR1.size(), 1u) << "Rnd draws among the learned dishes alone";
    EXPECT_EQ(FoodSelect::exe({}), "R1");
    EXPECT_EQ(FoodSelect::exe({{"C1", 1}}), "") << "no rule and no learned favourite: nothing";
}

TEST_F(MenuAndCustomersTest, TheNextDishesAreTheFirstUnlearnedOfEachDevice) {
    Player::ins().food = {{"R1", 0}, {"R2", 0}};
    // Both Roaster dishes are learned, so that device offers nothing. The others offer their first
    // unlearned row in table order.
    EXPECT_THAT(FoodOrder::exe(), ElementsAre("C1", "I1"));
    Player::ins().food["C1"] = 0;
    EXPECT_THAT(FoodOrder::exe(), ElementsAre("C2", "I1"));
}

TEST_F(MenuAndCustomersTest, LearningTakesBothPricesAndNeedsTheDevice) {
    Common::Account::ins().money = 1000;
    Common::Account::ins().money4 = 5;
    // Both prices are covered here, which leaves the missing device as the reason for the refusal.
    EXPECT_EQ(FoodLearn::exe("C1"), Refusal::NoDevice);

    const NodeRef view = Node::create("Article#Coffee");
    const Ref<Article> device = view->add<Article>();
    device->data.type = ArticleType::CoffeeMaker;
    MakeFoodArticleMgr::data.push_back(device);
    // One short of C1's second price, with plenty of coins. The refused attempt must take nothing,
    // or the coins could not come to 1000 - 100 = 900 after the successful one.
    Common::Account::ins().money4 = 4;
    EXPECT_EQ(FoodLearn::exe("C1"), Refusal::Money4);
    EXPECT_FALSE(Player::ins().food.contains("C1"));

    Common::Account::ins().money4 = 5;
    EXPECT_EQ(FoodLearn::exe("C1"), Refusal::None);
    EXPECT_EQ(Common::Account::ins().money, 900);
    EXPECT_EQ(Common::Account::ins().money4, 0);
    EXPECT_THAT(readData("user/account.xml"), testing::HasSubstr("900"));
    EXPECT_THAT(Player::ins().food, ElementsAre(testing::Pair("C1", 0)));
    // C1 meets Gourmet's first row, so learning has run the unlocking without a call from the
    // test.
    EXPECT_THAT(CustomerUnlock::idsUnlocked, testing::Contains("Gourmet"));
    // The list is shared by the whole process and would carry this device into later tests.
    MakeFoodArticleMgr::data.clear();
}

TEST_F(MenuAndCustomersTest, AttractionPowerRefillsByWholePeriodsUpToItsMaximum) {
    using CustomerAttract::cycleCtrl;
    using CustomerAttract::power;
    const Engine::DateTime start = Engine::DateTime::now();
    power = {.current = 2, .max = 5};
    // 150 seconds hold two whole periods of 60, so power goes from 2 to 4. The start of the cycle
    // moves on by 120 seconds, which leaves 30 already run.
    cycleCtrl = {.duration = 60, .time = start.plusSeconds(-150)};
    CustomerAttract::recovery();
    EXPECT_EQ(power.current, 4);
    EXPECT_EQ(cycleCtrl.time, start.plusSeconds(-30)) << "the part of a period already run counts on";

    // Ten periods have passed but only one point is missing, so the result is capped at 5.
    cycleCtrl.time = start.plusSeconds(-600);
    CustomerAttract::recovery();
    EXPECT_EQ(power.current, 5);
    EXPECT_EQ(Ox::DataPersist::getString(CustomerAttract::StoreKey), "5," + cycleCtrl.time.toString());

    // Above the maximum, after an advert, nothing is recovered and the period does not move.
    power.current = 7;
    const Engine::DateTime kept = cycleCtrl.time;
    CustomerAttract::recovery();
    EXPECT_EQ(power.current, 7);
    EXPECT_EQ(cycleCtrl.time, kept);

    // A stored 0 has to come back as 0 and not count as nothing stored. The 3 set between saving
    // and loading shows that the value was really read.
    power = {.current = 0, .max = 5};
    CustomerAttract::save();
    power = {.current = 3, .max = 5};
    CustomerAttract::load();
    EXPECT_EQ(power.current, 0);
}
