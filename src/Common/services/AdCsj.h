// The advert adapter that start-up installs: rewarded videos of the advertising SDK, one kept loaded ahead of time.
#pragma once

#include <memory>
#include <string>

#include "Common/services/Ad.h"
#include "Common/services/AdSdk.h"
#include "Engine/scene/Node.h"

namespace Common {

/// The one video kept ready, and what became of the last one shown.
class AdCsjRewardAd final : public AdSdk::LoadListener, public AdSdk::InteractionListener {
public:
    static constexpr const char* MediaExtra = "media_extra";
    static constexpr int ImageWidth = 1080;
    static constexpr int ImageHeight = 1920;
    /// A load that keeps failing, as with no network, is tried again after this wait, doubled each time up to the
    /// longest; and the player hears of it once.
    static constexpr float FirstRetrySeconds = 2;
    static constexpr float LongestRetrySeconds = 64;
    /// String keys of the boxes that say why nothing was paid.
    static constexpr const char* NotWatchedKey = "Ad#NotWatched";
    static constexpr const char* LoadErrorKey = "Ad#LoadError";

    AdCsjRewardAd() = default;
    AdCsjRewardAd(const AdCsjRewardAd&) = delete;
    AdCsjRewardAd& operator=(const AdCsjRewardAd&) = delete;
    ~AdCsjRewardAd() override;

    /// Drops the video held, and asks for the next.
    void load();
    /// Shows the video held, or tells the player there is none.
    void show();
    static void dialog(const std::string& str);

    void onError(int code, const std::string& message) override;
    void onRewardVideoAdLoad(std::shared_ptr<AdSdk::RewardVideo> video) override;

    void onVideoComplete() override;
    void onVideoError() override;
    void onSkippedVideo() override;

    /// What the request being shown pays; it is called at most once.
    Engine::Action onComplete;
    /// Set once the SDK has started.
    std::shared_ptr<AdSdk::AdNative> adNative;
    /// None while no video is ready.
    std::shared_ptr<AdSdk::RewardVideo> rewardAd;

private:
    void loadLater();

    /// Since the last load that succeeded.
    int failedLoads = 0;
    /// A root kept across scenes, so that no scene's end can stop the next try.
    Engine::NodeRef retry;
};

class AdCsj final : public Ad {
public:
    explicit AdCsj(AdSdk::Sdk& sdk = AdSdk::platform());

    void init() override;
    void showVideo(Engine::Action onComplete) override;
    void onCompleteInit(bool success, const std::string& message);

    const std::unique_ptr<AdCsjRewardAd> rewardAd = std::make_unique<AdCsjRewardAd>();

private:
    AdSdk::Sdk& sdk;
};

} // namespace Common
