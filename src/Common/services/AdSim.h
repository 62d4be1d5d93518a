// An advert adapter for trying the rewards without any SDK: half its videos fail, the others count down on a panel.
#pragma once

#include "Common/services/Ad.h"

namespace Common {

class AdSim final : public Ad {
public:
    static constexpr const char* PanelTemplate = "Ui/AdSim";
    static constexpr int VideoSeconds = 30;
    /// String keys of the panel's texts.
    static constexpr const char* FailedKey = "Ad#SimFailed";
    static constexpr const char* PlayingKey = "Ad#SimPlaying";
    static constexpr const char* FinishedKey = "Ad#SimFinished";

    void init() override {}
    /// Pays when the panel is closed, however early.
    void showVideo(Engine::Action onComplete) override;
};

} // namespace Common
