// The settings popup of the restaurant and the world map: sound, music and language.
#pragma once

#include "Common/ui/UiAudioSwitch.h"
#include "Common/ui/UiLangSwitching.h"
#include "Engine/scene/Component.h"
#include "Ox/ui/UiPopup.h"

namespace Common {

/// Owned by the panel's node, which closing destroys.
class UiSettings : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Common/Ui/Settings";

    /// Bound, not parented and not shown.
    static Engine::Ref<UiSettings> create();
    void init(Engine::NodeRef node);
    void show();

    Engine::NodeRef root;
    Ox::UiPopup popup;
    UiSound sound;
    UiMusic music;
    UiLangSwitching langSwitching;
};

} // namespace Common
