#include "Common/services/AdStandIn.h"

#include <cmath>
#include <functional>
#include <numbers>

#include <fmt/core.h>

#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "Ox/frame/MainThreadCall.h"
#include "Ox/text/StringTable.h"

namespace Common {

using namespace Engine;

namespace {

/// The stand-in has no thread of its own, so it answers in the next frame whichever thread was asked for. Each
/// answer is a call of its own, since any of them may end the listener.
template <class Listener, class Call>
void deliver(const Ref<Listener>& listener, Call call) {
    Ox::MainThreadCall::ins().exe([listener, call] {
        if (listener) call(*listener);
    });
}

/// The play sign's breath, in cycles a second and in scale.
constexpr float PulsePerSecond = 1.2f;
constexpr float PulseScale = 0.06f;
constexpr const char* CountdownKey = "Ad#StandInCountdown";

/// The card while it plays: it counts down, fills its bar, and ends as watched or as skipped.
class AdStandInCard : public Component {
public:
    AdStandInCard(Ref<AdSdk::InteractionListener> heard, std::function<void()> paid)
        : listener(std::move(heard)), onWatched(std::move(paid)) {}

    void onAttach() override {
        runEveryFrame();
        const NodeRef card = node();
        countdown = card->get<Text>("Countdown");
        progress = card->get<Image>("Progress/val");
        sign = card->find("Screen/Film/Sign");
        card->find("btnSkip")->onClick([this] { end(false); });
        show(0);
    }

    void update(float seconds) override {
        played += seconds;
        if (played >= AdStandIn::VideoSeconds) {
            end(true);
            return;
        }
        show(played);
    }

private:
    void show(float at) {
        const float left = AdStandIn::VideoSeconds - at;
        countdown->setText(Ox::StringTable::get(CountdownKey, {{"Seconds", static_cast<int>(std::ceil(left))}}));
        progress->fillAmount = at / AdStandIn::VideoSeconds;
        sign->setScale(1 + PulseScale * std::sin(2 * std::numbers::pi_v<float> * PulsePerSecond * at));
    }

    void end(bool watched) {
        if (ended) return;
        ended = true;
        if (watched) {
            onWatched();
            deliver(listener, [](AdSdk::InteractionListener& heard) { heard.onVideoComplete(); });
            deliver(listener, [](AdSdk::InteractionListener& heard) { heard.onRewardVerify(true, 1, "stand-in"); });
            deliver(listener, [](AdSdk::InteractionListener& heard) { heard.onRewardArrived(true); });
        } else {
            deliver(listener, [](AdSdk::InteractionListener& heard) { heard.onSkippedVideo(); });
        }
        deliver(listener, [](AdSdk::InteractionListener& heard) { heard.onAdClose(); });
        node()->parent()->destroy();
    }

    Ref<AdSdk::InteractionListener> listener;
    std::function<void()> onWatched;
    Ref<Text> countdown;
    Ref<Image> progress;
    NodeRef sign;
    float played = 0;
    bool ended = false;
};

} // namespace

class AdStandInVideo final : public AdSdk::RewardVideo {
public:
    void setInteractionListener(Ref<AdSdk::InteractionListener> heard, bool /*onMainThread*/) override {
        listener = std::move(heard);
    }

    void show() override {
        AdStandIn& sdk = AdStandIn::ins();
        // A video plays once; showing it again is the caller's fault, and the SDK says so as an error.
        if (shown || std::exchange(sdk.nextShowFails, false)) {
            deliver(listener, [](AdSdk::InteractionListener& heard) { heard.onVideoError(); });
            return;
        }
        shown = true;
        // A root of its own, kept across scenes, which a scene change cannot cut short.
        const NodeRef screen = Node::create("AdStandIn");
        screen->add<Canvas>()->order = AdStandIn::CardOrder;
        Scenes::keep(screen);
        Templates::instantiate(AdStandIn::CardTemplate, screen)->add<AdStandInCard>(listener, [] {
            ++AdStandIn::ins().watched;
        });
        deliver(listener, [](AdSdk::InteractionListener& heard) { heard.onAdShow(); });
    }

private:
    Ref<AdSdk::InteractionListener> listener;
    bool shown = false;
};

class AdStandInNative final : public AdSdk::AdNative {
public:
    void loadRewardVideoAd(const AdSdk::AdSlot& /*slot*/, Ref<AdSdk::LoadListener> listener,
                           bool /*onMainThread*/) override {
        AdStandIn& sdk = AdStandIn::ins();
        if (sdk.failingLoads > 0) {
            --sdk.failingLoads;
            deliver(listener, [failure = sdk.loadFailure](AdSdk::LoadListener& heard) {
                heard.onError(failure.code, failure.message);
            });
            return;
        }
        if (!Templates::exists(AdStandIn::CardTemplate)) {
            deliver(listener, [](AdSdk::LoadListener& heard) {
                heard.onError(AdStandIn::NoCardError, fmt::format("no card \"{}\"", AdStandIn::CardTemplate));
            });
            return;
        }
        const auto video = std::make_shared<AdStandInVideo>();
        deliver(listener, [video](AdSdk::LoadListener& heard) { heard.onRewardVideoAdLoad(video); });
        deliver(listener, [](AdSdk::LoadListener& heard) { heard.onRewardVideoCached(); });
        deliver(listener, [video](AdSdk::LoadListener& heard) { heard.onRewardVideoCached(video); });
    }
};

AdStandIn& AdStandIn::ins() {
    static AdStandIn sdk;
    return sdk;
}

void AdStandIn::init(InitDone done) {
    Ox::MainThreadCall::ins().exe([done = std::move(done)] { done(true, "local stand-in"); });
}

std::shared_ptr<AdSdk::AdNative> AdStandIn::createAdNative() { return std::make_shared<AdStandInNative>(); }

AdSdk::Sdk& AdSdk::platform() { return AdStandIn::ins(); }

} // namespace Common
