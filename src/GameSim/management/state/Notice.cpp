#include "GameSim/management/state/Notice.h"

#include "Common/ui/Dialogs.h"
#include "Engine/scene/Scenes.h"

namespace GameSim::Notice {

void dialog(const std::string& text) {
    if (const Engine::NodeRef ui = Engine::Scenes::tryFind(UiRootPath))
        Common::UiDialog::createAndShow(ui, text);
    else
        Common::UiDialog::createAndShow(text);
}

} // namespace GameSim::Notice
