/*
 * Keeps one rewarded video loaded and turns the SDK's answers into a payment or a message.
 * `AdCsj::init` leads to the first `load`; a success stores the video, a failure schedules another
 * try. However a shown video ends, its handler empties the pending payment and calls `load`, so
 * the spent video is replaced.
 */
#include "Common/services/AdCsj.h"

#include <algorithm>
#include <cmath>

#include "Common/config/BuildSettings.h"
#include "Common/services/AdDialog.h"
#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Scenes.h"
#include "Ox/frame/FrameHooks.h"
#include "Ox/text/StringTable.h"

namespace Common {

using namespace Engine;

// The retry node is kept across scenes, so no scene's end would remove it after this object.
AdCsjRewardAd::~AdCsjRewardAd() {
    if (retry) retry->destroy();
}

void AdCsjRewardAd::load() {
    if (retry) retry->destroy();
    retry = nullptr;
    rewardAd = nullptr;
    Log::info("载入激励视频");
    // Until the SDK has answered `init` there is nothing to ask, so this ends with no video and no
    // retry pending.
    if (!adNative) return;
    AdSdk::AdSlot slot;
    slot.codeId = BuildSettings::adCodeId();
    slot.supportDeepLink = true;
    slot.imageWidth = ImageWidth;
    slot.imageHeight = ImageHeight;
    slot.userId = BuildSettings::adUserId();
    slot.mediaExtra = MediaExtra;
    slot.orientation = AdSdk::Orientation::Horizontal;
    adNative->loadRewardVideoAd(slot, Ref<AdSdk::LoadListener>(this), true);
}

void AdCsjRewardAd::loadLater() {
    // The first failure in a row waits 2 * 2^0 = 2 seconds, the second 4, and the sixth reaches
    // 64, where it stays. `failedLoads` must be raised before this call, or the exponent would
    // start at -1.
    const float wait =
        std::min(LongestRetrySeconds, FirstRetrySeconds * std::exp2(static_cast<float>(failedLoads - 1)));
    const double due = Time::elapsed() + wait;
    if (retry) retry->destroy();
    retry = Node::create("AdRetry");
    Scenes::keep(retry);
    // Runs each frame until the time is due; `load` then destroys this node, so one wait leads to
    // one load.
    retry->add<Ox::EventUpdate>([self = Ref<AdCsjRewardAd>(this), due] {
        if (self && Time::elapsed() >= due) self->load();
    });
}

void AdCsjRewardAd::show() {
    if (rewardAd) {
        rewardAd->show();
        return;
    }
    Log::info("CSJ 广告未载入");
    dialog(Ox::StringTable::get(NotWatchedKey));
}

void AdCsjRewardAd::dialog(const std::string& str) { AdDialog::open(str); }

void AdCsjRewardAd::onError(int code, const std::string& message) {
    ++failedLoads;
    loadLater();
    // A successful load sets the count back to zero, so a later run of failures is told to the
    // player again.
    if (failedLoads == 1) dialog(Ox::StringTable::get(LoadErrorKey, {{"Code", code}, {"Message", message}}));
}

void AdCsjRewardAd::onRewardVideoAdLoad(std::shared_ptr<AdSdk::RewardVideo> video) {
    failedLoads = 0;
    rewardAd = std::move(video);
    rewardAd->setInteractionListener(Ref<AdSdk::InteractionListener>(this), true);
}

void AdCsjRewardAd::onVideoComplete() {
    // Taken, so that it pays once, and the spent video dropped before it pays, so that a request made while it pays
    // finds none. It is guarded, since it may reach a panel that closed while the video played.
    const Action pay = std::exchange(onComplete, {});
    load();
    if (pay) Log::guarded("paying for a watched video", pay);
}

void AdCsjRewardAd::onVideoError() {
    onComplete = {};
    load();
    dialog(Ox::StringTable::get(NotWatchedKey));
}

void AdCsjRewardAd::onSkippedVideo() {
    onComplete = {};
    load();
    dialog(Ox::StringTable::get(NotWatchedKey));
}

AdCsj::AdCsj(AdSdk::Sdk& sdk) : sdk(sdk) {}

void AdCsj::init() {
    // The answer comes through a callback that may outlive this adapter, hence the `Ref`.
    sdk.init([self = Ref<AdCsj>(this)](bool success, const std::string& message) {
        if (self) self->onCompleteInit(success, message);
    });
    sdk.requestPermissionIfNecessary();
}

void AdCsj::onCompleteInit(bool success, const std::string& message) {
    Log::info("SDK 初始化：{} {}", success ? "True" : "False", message);
    rewardAd->adNative = sdk.createAdNative();
    rewardAd->load();
}

void AdCsj::showVideo(Engine::Action onComplete) {
    // Stored before `show`, because the listener calls that follow take the payment from this
    // field.
    rewardAd->onComplete = std::move(onComplete);
    rewardAd->show();
}

} // namespace Common
