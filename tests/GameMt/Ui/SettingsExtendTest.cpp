/*
 * Opens and closes the settings panel of a running level and checks the timing of its buttons, the
 * popup behind its exit and the events it reports. The fixture swaps the global tracker for one
 * that writes into its own list, and the tests compare that list and a short string of the visible
 * buttons with what they expect.
 */
#include <gmock/gmock.h>

#include "Common/services/Tracking.h"
#include "GameMt/view/UiMain.h"
#include "support/GameTest.h"

using namespace GameMt;
using testing::Contains;

namespace {

using Event = std::tuple<std::string, std::string, std::string>;

class Recorder : public Common::Tracking {
public:
    // Keeps a reference to the fixture's list, because the tracker itself is handed over to
    // Tracking and the test could not read a list stored inside it.
    explicit Recorder(std::vector<Event>& events) : events(events) {}
    void ev(std::string_view name, std::string_view key, std::string_view val) override {
        events.emplace_back(name, key, val);
    }
    std::vector<Event>& events;
};

class SettingsExtendTest : public GameTest {
protected:
    void SetUp() override {
        start({}, "../level_test/mech_swap");
        // The recorder is installed after this wait, so events from the level's start stay off the
        // list.
        game->wait(3);
        Common::Tracking::install(std::make_unique<Recorder>(events));
    }
    // The recorder refers to a member of the fixture, so it has to be replaced before the fixture
    // is destroyed.
    void TearDown() override { Common::Tracking::install(std::make_unique<Common::Tracking>()); }

    /// Which of the panel's buttons show, in their order.
    static std::string shown() {
        std::string names;
        // One character per child: its first letter if active, otherwise a dash. "bM-" means that
        // the first two are out and the third is still folded.
        for (const Engine::NodeRef& child : Ui::UiMain::ins().settings.settingsPanel.root->children())
            names += child->isActive() ? child->name.substr(0, 1) : "-";
        return names;
    }

    std::vector<Event> events;
};

} // namespace

TEST_F(SettingsExtendTest, ThePanelUnfoldsOneButtonAtATimeAndFoldsTheLastFirst) {
    Ui::UiSettingsExtend& settings = Ui::UiMain::ins().settings;
    game->run("tap Settings/btnSettings");
    const double frame = Play::Driver::FrameSeconds;
    // The waits add up: the states are read 0.05, 0.15 and 0.25 seconds after the tap.
    const std::pair<double, const char*> unfolding[] = {{0.05, "b--"}, {0.1, "bM-"}, {0.1, "bMS"}};
    for (const auto& [seconds, expected] : unfolding) {
        game->wait(seconds);
        EXPECT_EQ(shown(), expected);
    }
    // The button takes no tap until the mask has faded in.
    EXPECT_FALSE(settings.btnSettings->interactable);
    game->wait(0.5);
    EXPECT_TRUE(settings.btnSettings->interactable);
    EXPECT_EQ(settings.settingsPanel.animExtend.root->child(2)->position(),
              settings.settingsPanel.animExtend.posList[2]);

    game->run("tap Settings/btnClose");
    // The extra frame moves the readings just past the moment of each change; the later waits keep
    // that offset.
    const std::pair<double, const char*> folding[] = {{0.2 + frame, "bM-"}, {0.1, "b--"}, {0.1, "---"}};
    for (const auto& [seconds, expected] : folding) {
        game->wait(seconds);
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_THAT(events, Contains(Event{"Mt_Ui", "UiSettings", "Close"}));
}

TEST_F(SettingsExtendTest, TheExitOpensTheQuitPopupAboveTheMaskAndTheMusicSwitchReportsItsState) {
    game->run("tap Settings/btnSettings\nwait 1\ntap SettingsPanel/Music/On\nwait 0.2");
    // Tapping the switch while it shows On turns the music off, and the event names the new state.
    EXPECT_THAT(events, Contains(Event{"Mt_Ui", "UiSettings", "BtnClick_MusicDisabled"}));
    game->run("tap SettingsPanel/btnExit\nuntil Quit/BtnList/btnOK\nwait 0.5");
    EXPECT_TRUE(game->canTap(game->find("Quit/BtnList/btnOK")));
    EXPECT_FALSE(Ui::UiMain::ins().highLight.root->isActive());
    EXPECT_THAT(events, Contains(Event{"Mt_Ui", "UiQuit", "Show"}));
}

TEST_F(SettingsExtendTest, ClosingWhileThePanelUnfoldsFoldsEveryButton) {
    // The close comes while one button is out and the others are still due. After 1.5 seconds none
    // of them may have appeared late.
    game->run("tap Settings/btnSettings\nwait 0.05\ntap Settings/btnClose\nwait 1.5");
    EXPECT_EQ(shown(), "---");
    EXPECT_EQ(Ui::UiMain::ins().settings.state, 0);
}
