#include <gmock/gmock.h>

#include "Common/services/AdCsj.h"
#include "Common/services/AdDialog.h"
#include "Common/services/AdSim.h"
#include "Common/services/AdStandIn.h"
#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Text.h"
#include "support/GameTest.h"

using namespace Common;
using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string NotWatched = "需要完整看完广告，\n才能获得奖励哦！";

/// The developers' advert scene, whose start-up installs the adapter, with the boxes and payments counted.
class AdTest : public GameTest {
protected:
    void SetUp() override {
        start("Adverts");
        // Replaces the opener, so box texts land in a list that tests can compare in order.
        AdDialog::opener = [this](const std::string& text) { boxes.push_back(text); };
    }

    // The cast to a reference throws std::bad_cast if the scene installed any other adapter. The
    // result's own rewardAd member is the loaded video, and tests as false while there is none.
    static AdCsjRewardAd& rewardAd() { return *dynamic_cast<AdCsj&>(Ad::ins()).rewardAd; }
    void watch() {
        Ad::ins().showVideo([this] { ++paid; });
    }
    /// Plays the stand-in's video until its card is gone, whether by watching or by `during`.
    void play(const std::function<void()>& during = {}) {
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_TRUE(game->waitUntil([this] { return bool(game->tryFind("AdStandIn/Card/btnSkip")); }));
        if (during) during();
        ASSERT_TRUE(game->waitUntil([this] { return !game->tryFind("AdStandIn/Card"); }));
        // The payment and the next load get this moment after the card goes, and the tests check
        // both right after play().
        game->wait(0.1);
    }

    int paid = 0;
    std::vector<std::string> boxes;
};

} // namespace

TEST_F(AdTest, AWatchedVideoPaysOnceAndTheNextIsLoadedAtOnce) {
    ASSERT_TRUE(rewardAd().rewardAd);
    watch();
    play();
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(boxes, IsEmpty());
    EXPECT_TRUE(rewardAd().rewardAd);

    // Waiting out another full video would show a late second payment for the first request.
    game->wait(AdStandIn::VideoSeconds);
    EXPECT_EQ(paid, 1);
    watch();
    play();
    EXPECT_EQ(paid, 2);
}

TEST_F(AdTest, TheStandInCountsOnlyTheVideosWatchedToTheEnd) {
    // Compared as a difference, so the test does not rest on the count it starts from.
    const int before = AdStandIn::ins().videosWatched();
    watch();
    play([this] { game->tap(game->find("btnSkip")); });
    EXPECT_EQ(AdStandIn::ins().videosWatched(), before);
    game->wait(AdStandIn::VideoSeconds);
    watch();
    play();
    EXPECT_EQ(AdStandIn::ins().videosWatched(), before + 1);
}

TEST_F(AdTest, AVideoThatIsNotWatchedToTheEndPaysNothingAndSaysWhy) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"skipped",
         [this] {
             watch();
             play([this] { game->tap(game->find("btnSkip")); });
         }},
        {"failed to show",
         [this] {
             AdStandIn::ins().failNextShow();
             watch();
         }},
    };
    for (const auto& [name, fail] : cases) {
        SCOPED_TRACE(name);
        paid = 0;
        boxes.clear();
        fail();
        // Longer than a whole video, so a payment that merely came late would still be caught.
        game->wait(AdStandIn::VideoSeconds + 1);
        EXPECT_EQ(paid, 0);
        EXPECT_THAT(boxes, ElementsAre(NotWatched));
        // The request is forgotten: the next watched video pays only its own.
        watch();
        play();
        // A request kept from the failed try would make this 2.
        EXPECT_EQ(paid, 1);
    }
}

TEST_F(AdTest, ARequestWhileNoVideoIsLoadedShowsTheBoxAndNeverPays) {
    // Right after start-up, before the first load has ended.
    AdInit::exe();
    watch();
    EXPECT_THAT(boxes, ElementsAre(NotWatched));

    // And while the next one loads, as a reward that asks for another in its payment does.
    game->wait(0.1);
    boxes.clear();
    // The payment runs before the next video has loaded, so the request inside it gets the box. A
    // final count of 1 covers both refused requests: had either been kept, it would have paid as
    // well.
    Ad::ins().showVideo([this] {
        ++paid;
        watch();
    });
    play();
    game->wait(AdStandIn::VideoSeconds + 1);
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(boxes, ElementsAre(NotWatched));
}

TEST_F(AdTest, LoadsThatKeepFailingAreTriedAgainFurtherApartAndShowOneBox) {
    std::vector<double> loads;
    const int listener = Log::addListener([&loads](const Log::Entry& entry) {
        // Loads are recognised by their log text, so a changed message leaves the list empty and
        // fails the size check.
        if (entry.message == "载入激励视频") loads.push_back(Time::elapsed());
    });
    const int failures = 4;
    // The first 4 is the code that the box repeats; the last argument is how many loads fail.
    AdStandIn::ins().failLoads(4, "no network", failures);
    AdInit::exe();
    game->wait(0.1);
    EXPECT_THAT(boxes, ElementsAre("广告播放错误：code:4 msg:no network \n请尝试重启游戏"));
    watch();
    EXPECT_EQ(boxes.back(), NotWatched);

    ASSERT_TRUE(game->waitUntil([] { return bool(rewardAd().rewardAd); }, 300));
    Log::removeListener(listener);
    // Four failures and the load that succeeds make five times, hence four gaps and three
    // comparisons in the loop, each gap longer than the one before.
    ASSERT_EQ(loads.size(), size_t{failures + 1});
    for (size_t i = 2; i < loads.size(); ++i) EXPECT_GT(loads[i] - loads[i - 1], loads[i - 1] - loads[i - 2]);
    // One box for the first failed load and one for the refused request; the later failures added
    // none.
    EXPECT_EQ(boxes.size(), 2u);

    watch();
    play();
    EXPECT_EQ(paid, 1);
}

TEST_F(AdTest, APaymentThatReachesAClosedPanelIsLoggedAndTheNextVideoStillLoads) {
    const NodeRef panel = Node::create("Panel", Scenes::find("Canvas"));
    // The panel is gone by the time the video pays, so writing its name fails inside the payment.
    // That must cost one logged error and must not stop the next load.
    Ad::ins().showVideo([panel] { panel->name = "Paid"; });
    panel->destroy();
    const auto errors = game->collectErrors([this] { play(); });
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(rewardAd().rewardAd);
    EXPECT_THAT(boxes, IsEmpty());
}

TEST_F(AdTest, TheSimulatedVideoFailsHalfTheTimeAndOtherwiseCountsDownAndPaysWhenClosed) {
    AdSim sim;
    const NodeRef canvas = Scenes::find("Canvas");
    int failed = 0;
    NodeRef panel;
    // Tries until both outcomes have been seen. At even odds, 32 tries miss one of them about once
    // in 2^31 runs.
    for (int tries = 0; tries < 32 && !(failed && panel); ++tries) {
        const int children = canvas->childCount();
        sim.showVideo([this] { ++paid; });
        ASSERT_EQ(canvas->childCount(), children + 1);
        // The new child comes last, so its index is the count taken before the call.
        const NodeRef added = canvas->child(children);
        if (added->name == "Dialog") {
            ++failed;
            EXPECT_EQ(added->get<Text>("Text")->text(), "AD错误：播放失败");
        }
        // One panel is enough; later ones go at once, and so do the boxes.
        if (added->name == "Dialog" || panel)
            added->detachAndDestroy();
        else
            panel = added;
    }
    ASSERT_TRUE(panel);
    ASSERT_GT(failed, 0);
    // The simulation's refusal is the ordinary box, not the advert's own.
    EXPECT_THAT(boxes, IsEmpty());
    const Ref<Text> text = panel->get<Text>("Text");

    // The extra hundredth puts each reading just past a whole second: 30 is shown at 1.01, 2 at
    // 29.01, and the end text at 30.01.
    game->wait(1.01);
    EXPECT_EQ(text->text(), "广告正在播放...30 ");
    game->wait(28);
    EXPECT_EQ(text->text(), "广告正在播放...2 ");
    game->wait(1);
    EXPECT_EQ(text->text(), "广告播放完毕");
    game->wait(5);
    EXPECT_EQ(text->text(), "广告播放完毕");

    // Reaching the end pays nothing yet; the payment comes with the close button.
    EXPECT_EQ(paid, 0);
    game->tap(panel->find("btnClose"));
    game->wait(0.1);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(canvas->tryFind("AdSim"));
}
