#include "Common/services/AdSim.h"

#include <fmt/core.h>

#include "Common/ui/Dialogs.h"
#include "Engine/core/Random.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Text.h"
#include "Ox/frame/MainThreadCall.h"

namespace Common {

using namespace Engine;

namespace {
constexpr float TickSeconds = 1;
}

void AdSim::showVideo(Action onComplete) {
    if (Random::global().range(0, 2) == 0) {
        UiDialog::createAndShow(FailedText);
        return;
    }
    const NodeRef panel = Templates::instantiate(PanelTemplate, Scenes::find("Canvas"));
    const Ref<Text> text = panel->get<Text>("Text");
    auto counter = std::make_shared<int>(VideoSeconds);
    every(panel, TickSeconds, [panel, text, counter] {
        if (*counter == 1) {
            text->setText(FinishedText);
            killTweens(panel);
            return;
        }
        text->setText(fmt::format("广告正在播放...{} ", *counter));
        --*counter;
    });
    panel->find("btnClose")->onClick([panel, onComplete] {
        killTweens(panel);
        panel->destroy();
        Ox::MainThreadCall::ins().exe(onComplete);
    });
}

} // namespace Common
