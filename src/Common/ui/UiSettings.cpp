#include "Common/ui/UiSettings.h"

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/config/CfgGeneral.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Text.h"

namespace Common {

using namespace Engine;

Ref<UiSettings> UiSettings::create() {
    const NodeRef node = Templates::instantiate(TemplatePath);
    Ref<UiSettings> panel = node->add<UiSettings>();
    panel->init(node);
    return panel;
}

void UiSettings::init(NodeRef node) {
    root = std::move(node);
    popup.Init(root).setDestroyIfClose();
    ButtonClickSoundSetter::add(root);
    const NodeRef audio = root->find("Audio");
    sound.init(audio);
    music.init(audio);
    langSwitching.init(root);
    root->get<Text>("Ver/val")->setText(applicationVersion());
}

void UiSettings::show() { popup.Show(); }

} // namespace Common
