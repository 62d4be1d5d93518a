/*
 * Grants awards by id and compares the account, the countdown windows and the saved file before
 * and after. Ids fall into coins, boosters, props and unlimited windows, and the tests also pin
 * down what happens to ids that match nothing. The account and the windows are shared instances,
 * so each case sets up the state it measures from.
 */
#include <gtest/gtest.h>

#include "Common/account/Account.h"
#include "Common/time/Countdown.h"
#include "Engine/core/Time.h"
#include "Home/award/GetAward.h"
#include "support/GameTest.h"

using namespace Common;
using GameMt::PropType;

namespace {

class GetAwardTest : public EngineTest {
protected:
    // An absent file reads as empty, so this tells whether the account has been written since the
    // file was last removed.
    bool saved() const { return !readData("user/account.xml").empty(); }
};

// One award and the change expected in each counter. The zeros matter too: they show that an id
// touches no counter but its own.
struct Grant {
    const char* id;
    int count;
    int coins, bombH, rainbow, hammers;
    bool saves;
};

} // namespace

TEST_F(GetAwardTest, EachKindOfIdGrantsItsOwnCountAndAnUnknownOneNothing) {
    const Grant grants[] = {
        {"Coin", 200, 200, 0, 0, 0, true},
        {"Carried_BombH", 2, 0, 2, 0, 0, true},
        {"Carried_Rainbow", 1, 0, 0, 1, 0, true},
        {"Prop_Hammer", 1, 0, 0, 0, 1, true},
        // Shown by the stamina shop, which grants the stamina itself.
        {"Muscle", 1, 0, 0, 0, 0, false},
        {"Gems", 5, 0, 0, 0, 0, false},
        // A kind of its own that nothing grants; the account is saved as for the known kinds.
        {"Chest_Gold", 1, 0, 0, 0, 0, true},
    };
    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.id);
        // Removes the save of the previous grant, which would otherwise make saved() true for
        // "Muscle" and "Gems".
        std::filesystem::remove(AccountPersist::path());
        // The shared account is replaced by a fresh one and the reference bound to it, while the
        // next line takes a copy. Only differences are checked, so the amounts a new account
        // starts with don't matter.
        Account& account = Account::ins() = Account();
        Account before = account;

        Home::GetAward::exe(grant.id, grant.count);
        EXPECT_EQ(account.money - before.money, grant.coins);
        EXPECT_EQ(account.boosterCount.get("BombH") - before.boosterCount.get("BombH"), grant.bombH);
        EXPECT_EQ(account.boosterCount.get("Rainbow") - before.boosterCount.get("Rainbow"), grant.rainbow);
        EXPECT_EQ(account.propCount.get(PropType::Hammer) - before.propCount.get(PropType::Hammer), grant.hammers);
        EXPECT_EQ(saved(), grant.saves);
    }
}

TEST_F(GetAwardTest, AnUnlimitedWindowStartsAgainForTheMinutesGrantedAndIsStored) {
    CountdownPersistent& window = Home::UnlimitedMuscle::ins();
    window.countdown.len = 30 * 60;
    window.countdown.start = Engine::DateTime::now().plusSeconds(-20 * 60);
    // 30 minutes less the 20 gone leave 600 seconds. The grant of 30 must then give 1800, a fresh
    // start, and not 2400, the two added up.
    ASSERT_EQ(window.countdown.exe(), 10 * 60);

    Home::GetAward::exe("UnlimitedMuscle", 30);
    EXPECT_EQ(window.countdown.exe(), 30 * 60);
    EXPECT_FALSE(saved()) << "a window is no part of the account";

    // Cleared first, so that the time found after load() can only come from storage.
    window.countdown = {};
    window.load();
    EXPECT_EQ(window.countdown.exe(), 30 * 60);

    Home::GetAward::exe("UnlimitedCarried_BombArea", 15);
    EXPECT_EQ(UnlimitedCarred_BombArea::ins().countdown.exe(), 15 * 60);
}

TEST_F(GetAwardTest, APropThatDoesNotExistIsADataErrorAndGrantsNothing) {
    // Unlike an unknown kind, which is passed over quietly, an unknown prop throws, and it does so
    // before anything is saved.
    EXPECT_THROW(Home::GetAward::exe("Prop_Spoon", 1), std::runtime_error);
    EXPECT_FALSE(saved());
}
