// The advertising SDK's local stand-in: it loads and plays a short card of our own that says what it is, and
// nothing leaves the machine.
#pragma once

#include <string>

#include "Common/services/AdSdk.h"

namespace Common {

class AdStandIn final : public AdSdk::Sdk {
public:
    static constexpr const char* CardTemplate = "Ui/AdStandIn";
    /// How long its video plays.
    static constexpr float VideoSeconds = 5;
    /// Above every scene's canvases, as a phone's video covers the game.
    static constexpr int CardOrder = 1000;
    /// The load error of a card that cannot be found.
    static constexpr int NoCardError = 40001;

    static AdStandIn& ins();

    void init(InitDone done) override;
    void requestPermissionIfNecessary() override {}
    std::shared_ptr<AdSdk::AdNative> createAdNative() override;

    /// Makes the next `times` loads end in this error, as on a phone without a network.
    void failLoads(int code, std::string message, int times = 1) {
        loadFailure = LoadFailure{code, std::move(message)};
        failingLoads = times;
    }
    /// Makes the next video that is shown fail before it plays.
    void failNextShow() { nextShowFails = true; }
    /// Videos played to their end since the start, which pay: a long run shows by it that it needed none.
    int videosWatched() const { return watched; }

private:
    friend class AdStandInNative;
    friend class AdStandInVideo;

    struct LoadFailure {
        int code;
        std::string message;
    };
    LoadFailure loadFailure;
    int failingLoads = 0;
    bool nextShowFails = false;
    int watched = 0;
};

} // namespace Common
