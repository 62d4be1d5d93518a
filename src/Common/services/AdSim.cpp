/*
 * Plays a pretend advert: either a box that reports failure, or a panel that counts down and pays
 * through its close button.
 */
#include "Common/services/AdSim.h"

#include "Common/ui/Dialogs.h"
#include "Engine/core/Random.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Text.h"
#include "Ox/frame/MainThreadCall.h"
#include "Ox/text/StringTable.h"

namespace Common {

using namespace Engine;

namespace {
constexpr float TickSeconds = 1;
}

void AdSim::showVideo(Action onComplete) {
    if (Random::global().range(0, 2) == 0) {
        UiDialog::createAndShow(Ox::StringTable::get(FailedKey));
        return;
    }
    const NodeRef panel = Templates::instantiate(PanelTemplate, Scenes::find("Canvas"));
    const Ref<Text> text = panel->get<Text>("Text");
    // Shared, because the count must live on in the repeating call after this method returns.
    auto counter = std::make_shared<int>(VideoSeconds);
    every(panel, TickSeconds, [panel, text, counter] {
        // The ticks show 30 down to 2; the next one finds 1, puts the finished text in its place
        // and stops the ticking.
        if (*counter == 1) {
            text->setText(Ox::StringTable::get(FinishedKey));
            killTweens(panel);
            return;
        }
        text->setText(Ox::StringTable::get(PlayingKey, {{"Seconds", *counter}}));
        --*counter;
    });
    panel->find("btnClose")->onClick([panel, onComplete] {
        // The panel can be closed in mid-count, so its ticking stops before the node goes.
        killTweens(panel);
        panel->destroy();
        Ox::MainThreadCall::ins().exe(onComplete);
    });
}

} // namespace Common
