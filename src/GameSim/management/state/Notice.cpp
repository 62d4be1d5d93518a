#include "GameSim/management/state/Notice.h"

#include "Common/ui/Dialogs.h"
#include "Engine/scene/Scenes.h"
#include "Ox/text/LangSwitching.h"

namespace GameSim::Notice {

void dialog(const std::string& text) {
    if (const Engine::NodeRef ui = Engine::Scenes::tryFind(UiRootPath))
        Common::UiDialog::createAndShow(ui, text);
    else
        Common::UiDialog::createAndShow(text);
}

void relabel(const Engine::Ref<Engine::Button>& button, const std::string& key) {
    const Engine::Ref<Ox::LangSwitchingCom> label = button->node()->find("Text")->getOrAdd<Ox::LangSwitchingCom>();
    label->key = key;
    label->apply();
}

} // namespace GameSim::Notice
