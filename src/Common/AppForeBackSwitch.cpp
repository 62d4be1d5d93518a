/*
 * Logs and tracks each switch of the app between background and foreground, through a component on
 * a node handed to Scenes::keep. The component subscribes when attached and unsubscribes when
 * destroyed.
 */
#include "Common/AppForeBackSwitch.h"

#include "Common/services/Tracking.h"
#include "Engine/core/Log.h"
#include "Engine/platform/App.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Scenes.h"

namespace Common {

void AppForeBackSwitchEv::onAttach() { listener = Engine::App::onPause().add(onPause); }

void AppForeBackSwitchEv::onDestroy() { Engine::App::onPause().remove(listener); }

void AppForeBackSwitchEv::onPause(bool paused) {
    Engine::Log::info("{}", paused ? "切换到后台" : "切换到前台");
    Tracking::ins().ev("Common", "AppForeBackSwitch", paused ? "ToBack" : "ToFore");
}

void AppForeBackSwitch::init() {
    // A second listener would report each switch twice.
    if (ev) return;
    const Engine::NodeRef node = Engine::Node::create(NodeName);
    ev = node->add<AppForeBackSwitchEv>();
    Engine::Scenes::keep(node);
}

} // namespace Common
