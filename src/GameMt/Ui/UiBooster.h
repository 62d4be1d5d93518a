// The tray that carries the chosen boosters into a level: it comes in, lets its load drop onto the board and leaves.
#pragma once

#include "Engine/anim/Animator.h"
#include "Engine/scene/Component.h"

namespace GameMt::Ui {

/// A component on its copy of "Game/Ui/Carrier", which owns it.
class UiBooster : public Engine::Component {
public:
    static constexpr const char* TemplatePath = "Game/Ui/Carrier";
    /// Frames of the show, at `FrameRate` a second, until the tray tips its load, and until it has gone.
    static constexpr int DropFrame = 50, EndFrame = 201;
    static constexpr int FrameRate = 60;

    /// Under the HUD's popup layer, hidden; none while the content lacks the template.
    static Engine::Ref<UiBooster> create();
    void init(const Engine::NodeRef& node);
    /// Plays the show; `onDrop` and `onCompleteShow` are read when their frames come, so they may be set after this.
    /// Both wait on the board's root: killing its tweens cancels them.
    void show();

    Engine::NodeRef root;
    /// "Main/Horizontal": the row that the pieces ride in.
    Engine::NodeRef horizontal;
    Engine::Action onDrop;
    Engine::Action onCompleteShow;
    Engine::Ref<Engine::Animator> animator;
};

} // namespace GameMt::Ui
