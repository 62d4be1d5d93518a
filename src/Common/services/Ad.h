// Rewarded videos: every reward for watching one asks this service, whose adapter start-up installs.
#pragma once

#include <memory>

#include "Engine/core/Ref.h"

namespace Common {

class Ad : public Engine::Object {
public:
    /// Does nothing until an adapter is installed.
    static Ad& ins();
    static void install(std::unique_ptr<Ad> adapter);

    virtual void init() {}
    /// Calls back only when the video was watched to the end. That is seconds later, when the panel that asked may be
    /// gone: capture a `Ref`, never `this`.
    virtual void showVideo(Engine::Action /*onComplete*/) {}
    virtual void showInterstitial() {}
    virtual void showBanner() {}
    virtual void closeBanner() {}
    virtual void showFloat() {}
    virtual void closeFloat() {}
};

namespace AdInit {
/// Installs the adapter of the advertising SDK and starts it, which loads the first video.
void exe();
} // namespace AdInit

} // namespace Common
