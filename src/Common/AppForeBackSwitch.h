// Notes when the game goes into the background and comes back, for as long as the process runs.
#pragma once

#include "Engine/scene/Component.h"

namespace Common {

/// Lives on a root kept across scenes.
class AppForeBackSwitchEv : public Engine::Component {
public:
    void onAttach() override;
    void onDestroy() override;

    /// True on going into the background.
    static void onPause(bool paused);

private:
    int listener = 0;
};

namespace AppForeBackSwitch {
/// The hook's node.
inline constexpr const char* NodeName = "AppFrontBackSwitch";
/// Unset until `init`.
inline Engine::Ref<AppForeBackSwitchEv> ev;

/// Creates the hook once; later calls do nothing.
void init();
} // namespace AppForeBackSwitch

} // namespace Common
