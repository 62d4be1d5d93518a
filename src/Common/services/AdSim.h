// An advert adapter for trying the rewards without any SDK: half its videos fail, the others count down on a panel.
#pragma once

#include "Common/services/Ad.h"

namespace Common {

class AdSim final : public Ad {
public:
    static constexpr const char* PanelTemplate = "Ui/AdSim";
    static constexpr int VideoSeconds = 30;
    static constexpr const char* FailedText = "AD错误：播放失败";
    static constexpr const char* FinishedText = "广告播放完毕";

    void init() override {}
    /// Pays when the panel is closed, however early.
    void showVideo(Engine::Action onComplete) override;
};

} // namespace Common
