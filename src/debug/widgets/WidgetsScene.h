// The shared boxes, counters and tutorial overlays at work on one screen, for play tests and for the eye.
#pragma once

#include <memory>

#include "Common/ui/GuideOverlays.h"
#include "Common/ui/UiMoney.h"
#include "Common/ui/UiMuscle.h"
#include "Common/ui/UiProgress.h"

namespace Bistro::Debug {

/// On the scene's canvas. Each button opens one piece; coins flown to the counter are paid in as they land.
class WidgetsScene : public Engine::Component {
public:
    void onAttach() override;
    void start() override;

private:
    void guide();
    void flyCoins();

    Engine::NodeRef root;
    Common::UiMoney coins;
    Common::UiMuscle muscle;
    Common::UiProgress progress;
    Engine::Ref<Common::UiShieldingHighlight> highlight;
    Engine::Ref<Common::UiShielding> shield;
    Engine::Ref<Common::UiClickGestureAnim> hand;
};

} // namespace Bistro::Debug
