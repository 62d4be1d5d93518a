// Leads the player's taps along a path of buttons for a tutorial: the screen is blocked and darkened, and each button
// in turn, once it has come to rest, is lit, opened to the touch and pointed at, until it is pressed.
#pragma once

#include <string>
#include <vector>

#include "Common/ui/GuideOverlays.h"
#include "Engine/Engine.h"

namespace GameSim {

class ClickUiFlow {
public:
    /// Checks of a target's place, this far apart, before it is lit where it stands.
    static constexpr float RestCheckSeconds = 0.1f;
    static constexpr int RestChecks = 50;
    /// The light glides onto the target, and the target opens to the touch after as long again.
    static constexpr float HighlightSeconds = 0.8f;

    /// The one flow of the game.
    static ClickUiFlow& ins();

    /// Paths are below the restaurant's interface root, each naming a node that holds the button of its step.
    /// Returns at once; `onComplete`, when set, runs after the last press.
    void exe(std::vector<std::string> paths, Engine::Action onComplete);

    Engine::Action onComplete;
    std::vector<std::string> pathList;
    int idx = 0;
    Engine::Ref<Common::UiShielding> ui;
    Engine::Ref<Common::UiShieldingHighlight> ui2;
    Engine::Ref<Common::UiClickGestureAnim> clickGestureAnim;

private:
    void exeItem();
    void guideButton(const Engine::NodeRef& rt, const Engine::Ref<Engine::Button>& btn, Engine::Action onClick);
    /// Lights the target where it stands and opens it to the touch.
    void highlight(const Engine::NodeRef& rt);
    void end();

    /// The place of the target at the last check.
    Engine::Vec3 sample{0};
    Engine::Tween poll;
};

} // namespace GameSim
