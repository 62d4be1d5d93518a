/*
 * Logs entries at different levels and checks the panel that shows errors on top of the game.
 * Panel::init() puts up a hidden panel that listens to the log; an error or exception adds its
 * entry in front and shows the panel, while lesser levels leave it alone. The state sits in the
 * Panel namespace, and it ends with the panel's root.
 */
#include <gmock/gmock.h>

#include "Common/diagnostics/ExceptionHandler.h"
#include "support/GameTest.h"

using namespace Engine;
namespace Panel = Common::ExceptionHandler;

class ExceptionHandlerTest : public GameTest {
protected:
    void SetUp() override {
        start("Lobby");
        Panel::init();
    }
    /// Logs inside the driver's watch, which would otherwise fail the test on them.
    void log(Log::Level level, const std::string& message, const std::string& trace = "") {
        game->collectErrors([&] { Log::write(level, message, trace); });
    }
    static std::string shown() { return Panel::txt->text(); }
};

TEST_F(ExceptionHandlerTest, OnlyErrorsAndExceptionsShowTheirEntryNewestFirst) {
    log(Log::Level::Info, "a plain message");
    log(Log::Level::Warning, "a warning");
    EXPECT_FALSE(Panel::root->isActive());
    EXPECT_THAT(Panel::entries, testing::IsEmpty());

    log(Log::Level::Error, "no sound \"Boom\"");
    EXPECT_TRUE(Panel::root->isShown());
    game->collectErrors([] { Log::guarded("starting the pantry", [] { throw std::runtime_error("bad cell"); }); });
    // An entry is its message, a newline, its trace and two newlines. The exception's trace is the
    // name of the guarded step; the plain error has none, which leaves three newlines in a row.
    EXPECT_EQ(shown(), "bad cell\nstarting the pantry\n\nno sound \"Boom\"\n\n\n");
}

TEST_F(ExceptionHandlerTest, ItsButtonHidesItAndTheNextErrorShowsTheWholeHistory) {
    log(Log::Level::Error, "first");
    game->tap(Scenes::find("Ex/Frame/btnClose"));
    EXPECT_FALSE(Panel::root->isActive());

    log(Log::Level::Warning, "only a warning");
    EXPECT_FALSE(Panel::root->isActive());
    log(Log::Level::Error, "second");
    EXPECT_TRUE(Panel::root->isShown());
    // Closing hides the panel but keeps its entries.
    EXPECT_EQ(shown(), "second\n\n\nfirst\n\n\n");
}

TEST_F(ExceptionHandlerTest, KeepsTheNewestEntriesAndSurvivesSceneChanges) {
    // Five more than fit, so faults 0 to 4 drop out and fault 5 is the oldest left.
    for (size_t i = 0; i < Panel::MaxEntries + 5; ++i) log(Log::Level::Error, fmt::format("fault {}", i));
    EXPECT_EQ(Panel::entries.size(), Panel::MaxEntries);
    EXPECT_TRUE(shown().starts_with(fmt::format("fault {}\n", Panel::MaxEntries + 4)));
    // The newline ends the number, so "fault 40" does not count as a match.
    EXPECT_THAT(shown(), testing::Not(testing::HasSubstr("fault 4\n")));
    EXPECT_THAT(shown(), testing::HasSubstr("fault 5\n"));

    Scenes::load("Pantry");
    game->wait(0.1);
    EXPECT_TRUE(Panel::root->isShown());
}

TEST_F(ExceptionHandlerTest, ThePanelsEndUnhooksTheLog) {
    Panel::root->destroy();
    game->wait(0.1);
    log(Log::Level::Error, "after the panel");
    // Destroying the root empties the list, and the error logged afterwards must not refill it.
    EXPECT_EQ(Panel::entries.size(), 0U);
}
