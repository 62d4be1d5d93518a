// A video that finishes when the test says so, for the panels that pay after one.
#pragma once

#include <memory>

#include "Common/services/Ad.h"

class HeldAd : public Common::Ad {
public:
    /// Installs one over whatever the start installed; it fills `watched` and counts into `asked`.
    static void install(Engine::Action& watched, int* asked = nullptr) {
        auto ad = std::make_unique<HeldAd>();
        ad->held = &watched;
        ad->asked = asked;
        Common::Ad::install(std::move(ad));
    }

    void showVideo(Engine::Action onComplete) override {
        if (asked) ++*asked;
        *held = std::move(onComplete);
    }

private:
    Engine::Action* held = nullptr;
    int* asked = nullptr;
};
