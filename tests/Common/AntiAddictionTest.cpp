/*
 * Checks how the anti-addiction adapter talks to its service, through a kit that records the calls
 * and keeps the message callback. A test runs AntiAddiction::exe(), which initialises the kit and
 * starts the player, then plays the service by calling the stored callback with a code. The last
 * test swaps in the local kit, which answers by itself.
 */
#include <gmock/gmock.h>

#include <set>

#include "Common/services/AntiAddiction.h"
#include "Engine/platform/App.h"
#include "support/GameTest.h"

using namespace Common;
using testing::ElementsAre;

namespace {

/// Remembers what the adapter asked of the service, and answers only when told to.
struct RecordingKit : AntiAddictionKit {
    struct Calls {
        int inits = 0;
        Config config;
        std::vector<std::string> startups;
        // Set by init(), so it can be called only after AntiAddiction::exe() has run.
        MessageCallback answer;
    };

    explicit RecordingKit(Calls& calls) : calls(calls) {}

    void init(const Config& config, MessageCallback onMessage, ErrorCallback /*onError*/) override {
        ++calls.inits;
        calls.config = config;
        calls.answer = std::move(onMessage);
    }
    void startup(bool useServiceAccount, const std::string& userIdentifier) override {
        EXPECT_FALSE(useServiceAccount);
        calls.startups.push_back(userIdentifier);
    }
    void exit() override {}

    // The kit itself is handed over to AntiAddictionTap, so the record lives in the fixture and
    // the kit only refers to it.
    Calls& calls;
};

} // namespace

class AntiAddictionTest : public EngineTest {
protected:
    AntiAddictionTest() {
        AntiAddictionTap::install(std::make_unique<RecordingKit>(calls));
        AntiAddictionTap::onOK = [this] { ++allowed; };
    }

    RecordingKit::Calls calls;
    int allowed = 0;
};

TEST_F(AntiAddictionTest, StartsTheDevicesPlayerWithEveryLimitOfTheServiceOff) {
    AntiAddiction::exe();
    EXPECT_EQ(calls.inits, 1);
    EXPECT_FALSE(calls.config.useTimeLimit || calls.config.usePaymentLimit || calls.config.showSwitchAccount);
    EXPECT_THAT(calls.startups, ElementsAre(Engine::App::deviceId()));
}

TEST_F(AntiAddictionTest, LetsThePlayerPlayOnTheTwoCodesThatSaySo) {
    for (const int code : {500, 1095}) {
        AntiAddiction::exe();
        // Taken after exe(), which makes a start of its own; only a start caused by the answer
        // would change it.
        const size_t startups = calls.startups.size();
        calls.answer({code, {}});
        EXPECT_EQ(calls.startups.size(), startups) << code;
    }
    EXPECT_EQ(allowed, 2);
}

TEST_F(AntiAddictionTest, StartsTheSamePlayerAgainOnAnyOtherCodeWithoutInitialisingAgain) {
    AntiAddiction::exe();
    for (const int code : {0, 1030, 1050, 9002}) calls.answer({code, "time is up"});
    EXPECT_EQ(calls.inits, 1);
    // One start from exe() and one for each of the four answers.
    EXPECT_EQ(calls.startups.size(), 5u);
    // The set folds equal identifiers together, so a single element means that all five starts
    // named the same player.
    EXPECT_THAT(std::set(calls.startups.begin(), calls.startups.end()), ElementsAre(Engine::App::deviceId()));
    EXPECT_EQ(allowed, 0);
}

TEST_F(AntiAddictionTest, TheLocalStandInLetsThePlayerPlayOnTheNextFrame) {
    AntiAddictionTap::install(std::make_unique<LocalAntiAddictionKit>());
    AntiAddiction::exe();
    EXPECT_EQ(allowed, 0);
    runFrames(1);
    EXPECT_EQ(allowed, 1);
    // Further frames must not repeat the answer.
    runFrames(3);
    EXPECT_EQ(allowed, 1);
}
