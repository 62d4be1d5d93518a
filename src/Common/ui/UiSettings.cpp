/*
 * Builds the settings panel from its template and reports its use to tracking. `create` adds the
 * component and calls `init`, which binds the popup, both audio switches and the language choice
 * to child nodes; `show` can follow only then.
 */
#include "Common/ui/UiSettings.h"

#include <fmt/core.h>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/config/CfgGeneral.h"
#include "Common/services/Tracking.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Text.h"

namespace Common {

using namespace Engine;

namespace {

void track(std::string_view action) { Tracking::ins().ev("Sim_Ui", "UiSettings", action); }
const char* switchWord(bool on) { return on ? "True" : "False"; }

} // namespace

Ref<UiSettings> UiSettings::create() {
    const NodeRef node = Templates::instantiate(TemplatePath);
    Ref<UiSettings> panel = node->add<UiSettings>();
    panel->init(node);
    return panel;
}

void UiSettings::init(NodeRef node) {
    root = std::move(node);
    // Closing destroys the node and this component with it, so a panel is not shown again after it
    // closes.
    popup.Init(root).setDestroyIfClose();
    ButtonClickSoundSetter::add(root);
    const NodeRef audio = root->find("Audio");
    sound.init(audio);
    // The new state is part of the action's name, such as "SoundEnabled_True".
    sound.sound.OnChange.add([](bool on) { track(fmt::format("SoundEnabled_{}", switchWord(on))); });
    music.init(audio);
    music.music.OnChange.add([](bool on) { track(fmt::format("MusicEnabled_{}", switchWord(on))); });
    langSwitching.init(root);
    root->get<Text>("Ver/val")->setText(applicationVersion());
}

void UiSettings::show() {
    track("Show");
    popup.Show();
}

} // namespace Common
