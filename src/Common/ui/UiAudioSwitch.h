// The sound and music switches, which the settings panel and the level's own settings panel both carry.
#pragma once

#include "Ox/ui/UiSwitch.h"

namespace Common {

/// Bound to the child "Sound" of its node.
class UiSound {
public:
    /// Shows the present state before it listens, so that binding changes nothing.
    void init(const Engine::NodeRef& node);
    void onChanged(bool val);

    Ox::UiSwitch sound;
};

/// Bound to the child "Music" of its node.
class UiMusic {
public:
    void init(const Engine::NodeRef& node);
    /// Turned on again, the music of the world map or the restaurant starts over; in other scenes it waits for the
    /// next scene's own track.
    void onChanged(bool val);

    Ox::UiSwitch music;
};

} // namespace Common
