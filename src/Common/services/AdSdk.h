// What the game asks of the advertising SDK, as an interface of our own: the platform's SDK sits behind it on a
// phone, and a local stand-in everywhere else.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/core/Ref.h"

namespace Common::AdSdk {

enum class Orientation { Vertical, Horizontal };

/// What a rewarded video is requested for.
struct AdSlot {
    std::string codeId;
    bool supportDeepLink = false;
    /// The largest picture accepted, in pixels.
    int imageWidth = 0;
    int imageHeight = 0;
    std::string userId;
    std::string mediaExtra;
    Orientation orientation = Orientation::Vertical;
};

/// Hears how a video that was shown went. Every operation is empty, so a listener overrides only what it needs.
class InteractionListener : public virtual Engine::Object {
public:
    virtual void onAdShow() {}
    virtual void onAdVideoBarClick() {}
    virtual void onAdClose() {}
    /// Watched to the end.
    virtual void onVideoComplete() {}
    virtual void onVideoError() {}
    virtual void onRewardVerify(bool /*verified*/, int /*amount*/, const std::string& /*name*/) {}
    virtual void onRewardArrived(bool /*verified*/) {}
    virtual void onSkippedVideo() {}
};

/// A video that has loaded, ready to be shown once.
class RewardVideo : public Engine::Object {
public:
    /// A listener that is gone by then hears nothing.
    virtual void setInteractionListener(Engine::Ref<InteractionListener> listener, bool onMainThread) = 0;
    virtual void show() = 0;
};

class LoadListener : public virtual Engine::Object {
public:
    virtual void onError(int /*code*/, const std::string& /*message*/) {}
    /// The video is the listener's to keep.
    virtual void onRewardVideoAdLoad(std::shared_ptr<RewardVideo> /*video*/) {}
    virtual void onRewardVideoCached() {}
    virtual void onRewardVideoCached(const std::shared_ptr<RewardVideo>& /*video*/) {}
    virtual void onExpressRewardVideoAdLoad(const std::shared_ptr<RewardVideo>& /*video*/) {}
};

/// Loads videos for ad slots.
class AdNative {
public:
    virtual ~AdNative() = default;
    /// A listener that is gone by the time the load ends hears nothing.
    virtual void loadRewardVideoAd(const AdSlot& slot, Engine::Ref<LoadListener> listener, bool onMainThread) = 0;
};

class Sdk {
public:
    using InitDone = std::function<void(bool success, const std::string& message)>;

    virtual ~Sdk() = default;
    virtual void init(InitDone done) = 0;
    virtual void requestPermissionIfNecessary() = 0;
    virtual std::shared_ptr<AdNative> createAdNative() = 0;
};

/// The SDK of the platform the game runs on.
Sdk& platform();

} // namespace Common::AdSdk
