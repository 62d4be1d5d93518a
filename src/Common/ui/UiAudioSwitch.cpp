/*
 * Ties two switches to the audio settings: each shows the present setting, then passes a change on
 * and saves it at once.
 */
#include "Common/ui/UiAudioSwitch.h"

#include "Common/audio/Sound.h"
#include "Common/audio/UaAudio.h"
#include "Engine/scene/Scenes.h"

namespace Common {

using namespace Engine;

void UiSound::init(const NodeRef& node) {
    sound.Init(node->find("Sound"));
    sound.setIsOn(UaAudio::soundEnabled());
    // The handler holds a bare `this`, so the object must neither move nor go while its switch can
    // still report a change.
    sound.OnChange.add([this](bool val) { onChanged(val); });
}

void UiSound::onChanged(bool val) {
    UaAudio::setSoundEnabled(val);
    UaAudio::save();
}

void UiMusic::init(const NodeRef& node) {
    music.Init(node->find("Music"));
    music.setIsOn(BgMusic::ins().music.Enabled());
    music.OnChange.add([this](bool val) { onChanged(val); });
}

void UiMusic::onChanged(bool val) {
    BgMusic::ins().music.setEnabled(val);
    UaAudio::save();
    // Switching off needs no track; switching on has enabled the music above before a track is
    // asked for.
    if (!val) return;
    const std::string& scene = Scenes::activeName();
    if (scene == "Home") BgMusic::ins().home();
    if (scene == "GameSim") BgMusic::ins().sim();
}

} // namespace Common
