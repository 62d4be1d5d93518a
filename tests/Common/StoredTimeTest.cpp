/*
 * Checks what stamina, the unlimited windows and the chosen language look like after a restart,
 * and what the time in between does to them. A test sets up the shared objects, lets them be
 * stored, moves the clock with Time::skip and loads again. restart() covers the account and the
 * stamina recovery; windows and the language are loaded by the tests themselves. Exact comparisons
 * with DateTime::now() need a clock that stands still between two readings.
 */
#include <gmock/gmock.h>

#include "Common/account/Account.h"
#include "Common/config/SettingsData.h"
#include "Common/time/Countdown.h"
#include "Common/time/MuscleRecovery.h"
#include "Engine/platform/Prefs.h"
#include "Ox/data/DataPersist.h"
#include "support/GameTest.h"

using namespace Common;
using Engine::DateTime;
using State = MuscleRecovery::State;

namespace {

// Lets a case begin in the past without moving the clock for everything else.
DateTime ago(double seconds) { return DateTime::now().plusSeconds(-seconds); }

/// What a restart leaves: the stored settings as they were flushed, and the files.
void restart() {
    Engine::Prefs::reload();
    // Fresh objects replace the old ones before loading, so a value that was not stored shows up
    // as its default and not as a leftover.
    Account::ins() = Account();
    AccountPersist::load();
    MuscleRecovery::ins() = MuscleRecovery();
    MuscleRecoveryAccess::load();
}

} // namespace

/// In the device's settings, as the game keeps them.
class StoredTimeTest : public EngineTest {
protected:
    StoredTimeTest() { Ox::DataPersist::mode = Ox::DataPersist::Mode::Mode_PlatformPrefs; }
};

TEST_F(StoredTimeTest, StaminaComesBackAcrossARestartAndASkippedClock) {
    Account::ins().muscle.current = 2;
    AccountPersist::save();
    // Nothing here saves the recovery, so exe must store the cycle it starts; otherwise the
    // restart would lose the start time and the skipped hour would grant nothing.
    MuscleRecovery::ins().exe();
    EXPECT_EQ(MuscleRecovery::ins().state, State::Running);

    restart();
    // Two cycles of 30 minutes and one minute more: 2 + 2 = 4, one below the maximum of 5, so the
    // recovery keeps running.
    Engine::Time::skip(3660);
    MuscleRecovery::ins().exe();
    EXPECT_EQ(Account::ins().muscle.current, 4);

    // The minute beyond the two whole cycles is not carried over.
    restart();
    EXPECT_EQ(Account::ins().muscle.current, 4);
    EXPECT_EQ(MuscleRecovery::ins().state, State::Running);
    EXPECT_EQ(MuscleRecovery::ins().time, DateTime::now());
}

TEST_F(StoredTimeTest, ARunningCycleGrantsItsWholeCyclesUpToTheMaximumAndTakesNothingAboveIt) {
    struct Case {
        int current;
        double runningFor;
        int after;
        State state;
        int cooldown;
    };
    // With 30-minute cycles, 95 minutes give 3, and 3 + 3 is capped at 5, which ends the recovery.
    // 61 minutes give 2, so 2 becomes 4. 29 minutes give none and leave 60 seconds. A stamina of
    // 7, already above the maximum, is not cut back.
    for (const Case& c : {Case{3, 95 * 60, 5, State::Idle, 0}, Case{2, 61 * 60, 4, State::Running, 0},
                          Case{4, 29 * 60, 4, State::Running, 60}, Case{7, 30 * 60, 7, State::Idle, 0}}) {
        Account::ins().muscle.current = c.current;
        // A reference to the shared object, so the lines below set up the one that restart() later
        // replaces; the cooldown is therefore read before it.
        MuscleRecovery& recovery = MuscleRecovery::ins() = MuscleRecovery();
        recovery.state = State::Running;
        recovery.time = ago(c.runningFor);
        recovery.exe();
        EXPECT_EQ(recovery.cooldown, c.cooldown) << c.current;

        restart();
        EXPECT_EQ(Account::ins().muscle.current, c.after) << c.current;
        EXPECT_EQ(MuscleRecovery::ins().state, c.state) << c.current;
    }
}

TEST_F(StoredTimeTest, FullStaminaStartsNoCycleAndStoresNothing) {
    MuscleRecovery::ins().exe();
    EXPECT_EQ(MuscleRecovery::ins().state, State::Idle);
    // The default of -1 comes back because the key was never written; a stored state would replace
    // it.
    EXPECT_EQ(Ox::DataPersist::getInt("MuscleRecovery_State", -1), -1);
    EXPECT_FALSE(std::filesystem::exists(AccountPersist::path()));
}

TEST_F(StoredTimeTest, DamagedStoredValuesKeepTheirDefaults) {
    // Each mode keeps its values in its own place, so the fallback is checked in both.
    for (Ox::DataPersist::Mode mode :
         {Ox::DataPersist::Mode::Mode_PlatformPrefs, Ox::DataPersist::Mode::Mode_CustomFile}) {
        Ox::DataPersist::mode = mode;
        Ox::DataPersist::setString("MuscleRecovery_State", "running");
        // Dates are stored as in "2026-01-05 09:02:00"; neither this order nor the "T" two lines
        // below is accepted.
        Ox::DataPersist::setString("MuscleRecovery_Time", "1/5/2026 9:00:00 AM");
        Ox::DataPersist::setString("UnlimitedCarred_Rainbow_Time", "2026-01-05T08:59:00");
        Ox::DataPersist::setString("UnlimitedCarred_Rainbow_Len", "half an hour");
        Ox::DataPersist::save();

        restart();
        EXPECT_EQ(MuscleRecovery::ins().state, State::Idle);
        EXPECT_EQ(MuscleRecovery::ins().time, DateTime());
        CountdownPersistent& rainbow = UnlimitedCarred_Rainbow::ins();
        // restart() does not load the windows, so this one is loaded here.
        rainbow.load();
        EXPECT_EQ(rainbow.countdown.start, DateTime());
        EXPECT_EQ(rainbow.countdown.len, 10);

        // A number, but no state.
        Ox::DataPersist::setInt("MuscleRecovery_State", 7);
        // The number is readable but names no state, so it must be refused and not simply
        // converted.
        MuscleRecoveryAccess::load();
        EXPECT_EQ(MuscleRecovery::ins().state, State::Idle);
    }
}

TEST_F(StoredTimeTest, AnUnlimitedWindowKeepsItsLengthOverARestart) {
    CountdownPersistent& muscle = Home::UnlimitedMuscle::ins();
    muscle.countdown.len = 30 * 60;
    muscle.start();
    muscle.save();
    CountdownPersistent& gift = Home::GiftLimit::ins();
    gift.countdown.len = 900;
    gift.start();
    gift.save();
    EXPECT_EQ(Ox::DataPersist::getString("HomeGift_Time_Time"), DateTime::now().toString());

    Engine::Time::skip(600);
    Engine::Prefs::reload();
    // A different length in memory shows that the 1800 seconds come from the store: 1800 - 600 =
    // 1200.
    muscle.countdown = {{}, 10};
    muscle.load();
    EXPECT_EQ(muscle.countdown.exe(), 1200);
    // The gift table gives its cooldown again at every start.
    gift.countdown = {{}, 600};
    // Only the start is taken from the store. With the table's 600 seconds the gift is ready after
    // the 600 skipped; the 900 set earlier would leave 300.
    gift.load();
    EXPECT_EQ(gift.countdown.exe(), 0);

    // A window granted before its length was stored.
    Ox::DataPersist::setString("UnlimitedCarred_BombH_Time", DateTime::now().plusSeconds(-4).toString());
    CountdownPersistent& bomb = UnlimitedCarred_BombH::ins();
    bomb.load();
    // Without a stored length the default of 10 seconds stands, and 4 of them have passed.
    EXPECT_EQ(bomb.countdown.exe(), 6);
}

TEST_F(StoredTimeTest, TheLanguageIsChineseUntilAnotherIsChosen) {
    SettingsDataPersist::load();
    EXPECT_EQ(SettingsData::lang, "Chinese");
    SettingsData::lang = "English";
    SettingsDataPersist::save();
    SettingsData::lang.clear();
    Engine::Prefs::reload();
    SettingsDataPersist::load();
    EXPECT_EQ(SettingsData::lang, "English");
}
