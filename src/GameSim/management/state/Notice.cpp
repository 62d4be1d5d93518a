/*
 * Shows the restaurant's message dialogs, with a sound for refusals, and changes the text key of
 * their buttons.
 */
#include "GameSim/management/state/Notice.h"

#include "Common/ui/Dialogs.h"
#include "Engine/scene/Scenes.h"
#include "GameSim/ui/Sound.h"
#include "Ox/text/LangSwitching.h"

namespace GameSim::Notice {

Engine::Ref<Common::UiDialog> dialog(const std::string& text) {
    // Without the restaurant's UI node in the scene, the dialog is created with no parent given.
    if (const Engine::NodeRef ui = Engine::Scenes::tryFind(UiRootPath))
        return Common::UiDialog::createAndShow(ui, text);
    return Common::UiDialog::createAndShow(text);
}

Engine::Ref<Common::UiDialog> refuse(const std::string& text) {
    Sound::buildFail();
    return dialog(text);
}

void relabel(const Engine::Ref<Engine::Button>& button, const std::string& key) {
    // The label component is reused if present, so relabelling a button twice does not stack a
    // second one.
    const Engine::Ref<Ox::LangSwitchingCom> label = button->node()->find("Text")->getOrAdd<Ox::LangSwitchingCom>();
    label->key = key;
    label->apply();
}

} // namespace GameSim::Notice
