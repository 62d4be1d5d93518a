// The level's settings button, which unfolds a small column of buttons out of itself: the way out of the level, and
// the music and sound switches.
#pragma once

#include <vector>

#include "Common/ui/UiAudioSwitch.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Button.h"

namespace GameMt::Ui {

/// The children of one node shown one after another, each sliding out from a common point to its own place, and
/// folded back the other way.
class AnimExtend {
public:
    /// Seconds of each child's slide, and between two children setting off.
    static constexpr float SlideSeconds = 0.2f;
    static constexpr float StaggerSeconds = 0.1f;

    /// Reads each child's authored place and hides it; a layout on the node no longer places them.
    void init(const Engine::NodeRef& node);
    void show();
    void hide();

    Engine::NodeRef root;
    /// Where they unfold from and fold back to, in `root`'s space.
    Engine::Vec3 origPos{0};
    std::vector<Engine::Vec3> posList;
};

class UiSettingsExtendPanel {
public:
    /// `node` is the settings root.
    void init(const Engine::NodeRef& node);

    Engine::NodeRef root;
    AnimExtend animExtend;
    Common::UiMusic music;
    Common::UiSound sound;
};

class UiSettingsExtend {
public:
    /// `node` is the HUD root.
    void init(const Engine::NodeRef& node);
    void onClick();
    void show();
    void close();

    Engine::NodeRef root;
    UiSettingsExtendPanel settingsPanel;
    Engine::Ref<Engine::Button> btnSettings;
    Engine::Ref<Engine::Button> btnClose;
    /// 0 folded, 1 unfolded.
    int state = 0;
};

} // namespace GameMt::Ui
