#include <gtest/gtest.h>

#include <regex>

#include "Engine/platform/Files.h"
#include "play/bots/Journal.h"
#include "play/bots/Notes.h"
#include "play/bots/Plan.h"
#include "support/GameTest.h"

namespace {

/// The player between two sittings: what one process noted, the next takes up after the time away.
class NotesTest : public EngineTest {
protected:
    /// The number that the journal's line gives under `key`.
    static double figure(const std::string& key) {
        const std::string line = Play::Journal::summary();
        std::smatch found;
        EXPECT_TRUE(std::regex_search(line, found, std::regex("\"" + key + "\":([0-9]+)"))) << line;
        return found.empty() ? -1 : std::stod(found[1]);
    }

    std::filesystem::path file = data / "player.notes";
};

constexpr std::string_view Panel = "Border/Bottom/btnEmployee";
/// Four hours away, which is no play.
constexpr double AwaySeconds = 4 * 3600;

} // namespace

TEST_F(NotesTest, ARestartGoesOnFromWhatThePlayerHadInMindAndHadDone) {
    using namespace Play;
    Journal::startPlaying();
    Plan::taskReceived(true);
    Plan::taskRead();
    Plan::taskShowsNoWay();
    Plan::saveForTask();
    Plan::savingFor(900);
    Plan::wantRecipes();
    Plan::tripTaken(true);
    Journal::taskReceived(7);
    Journal::purchase();
    runFor(1200);
    Plan::shut(Panel);
    Journal::stopPlaying();
    const std::string noted = Journal::summary();
    Notes::write(file);

    // What happened after the notes were written is lost with the process.
    Plan::taskReceived(true);
    Plan::stopSaving();
    Plan::recipesSought();
    Plan::tripTaken(false);
    Plan::leftRestaurant();
    Journal::purchase();
    Engine::Time::skip(AwaySeconds);

    Notes::read(file);
    EXPECT_EQ(Journal::summary(), noted);
    EXPECT_TRUE(Plan::saving());
    EXPECT_TRUE(Plan::savedEnough(900));
    EXPECT_FALSE(Plan::savedEnough(899));
    EXPECT_FALSE(Plan::taskUnread());
    EXPECT_TRUE(Plan::recipesWanted());
    EXPECT_TRUE(Plan::lastTripWasToBoard());
    EXPECT_TRUE(Plan::isShut(Panel));
    // The game comes back at its title, with its chores all to be looked at and nothing yet to get on with.
    EXPECT_FALSE(Plan::onTrip());
    EXPECT_TRUE(Plan::isDue(Plan::Chore::Upgrades, 120));
    EXPECT_LT(Plan::quietFor(), 1);
    EXPECT_FALSE(Plan::stuckOnTaskWithoutWay());

    // Twenty minutes of play before the restart and eleven after hold the player up for over half an hour, and the
    // quiet stretch runs on over the restart without the time away.
    Journal::startPlaying();
    runFor(660);
    EXPECT_TRUE(Plan::stuckOnTaskWithoutWay());
    EXPECT_FALSE(Plan::isShut(Panel));
    Journal::purchase();
    Journal::stopPlaying();
    EXPECT_NEAR(figure("play_s"), 1860, 1);
    EXPECT_NEAR(figure("longest_quiet_s"), 1860, 1);
    EXPECT_EQ(figure("purchases"), 2);
    EXPECT_EQ(figure("main_task"), 7);
}

TEST_F(NotesTest, AFirstSittingHasNoNotesAndDamagedOnesAreRefused) {
    using namespace Play;
    const std::string blank = Journal::summary();
    Notes::read(file);
    EXPECT_EQ(Journal::summary(), blank);

    Engine::Files::write(file, "journal.purchases 3\njournal.play_s\n");
    EXPECT_THROW(Notes::read(file), std::runtime_error);
}
