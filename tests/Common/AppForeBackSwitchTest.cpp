/*
 * Checks that pausing and resuming the app are each tracked once, even when the switch has been
 * initialised twice.
 */
#include <gmock/gmock.h>

#include "Common/AppForeBackSwitch.h"
#include "Common/services/Tracking.h"
#include "Engine/platform/App.h"
#include "support/GameTest.h"

using namespace Common;
using testing::ElementsAre;

namespace {

struct RecordingTracking : Tracking {
    explicit RecordingTracking(std::vector<std::string>& events) : events(events) {}

    void ev(std::string_view name, std::string_view key, std::string_view val) override {
        // Joins the three parts into one line, so a single comparison covers name, key, value and
        // order.
        events.push_back(fmt::format("{} {} {}", name, key, val));
    }

    std::vector<std::string>& events;
};

} // namespace

class AppForeBackSwitchTest : public EngineTest {};

TEST_F(AppForeBackSwitchTest, ReportsGoingIntoTheBackgroundAndComingBackOnceHoweverOftenItIsCreated) {
    std::vector<std::string> events;
    Tracking::install(std::make_unique<RecordingTracking>(events));
    AppForeBackSwitch::init();
    // If the second call added another watcher, the pause and the resume would give four events
    // instead of two.
    AppForeBackSwitch::init();

    Engine::App::setPaused(true);
    Engine::App::setPaused(false);
    EXPECT_THAT(events, ElementsAre("Common AppForeBackSwitch ToBack", "Common AppForeBackSwitch ToFore"));
}
