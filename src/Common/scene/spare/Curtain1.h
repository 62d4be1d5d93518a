// The older curtain, a shade that fades over the scene's own canvas and goes with the scene. The drapes took its
// place and nothing shows it any more.
#pragma once

#include "Engine/core/Signal.h"
#include "Engine/scene/Node.h"

namespace Engine {
class Animator;
}

namespace GameMt {

/// The template "Ui/GameLoading" under the scene's "Canvas", with the states "Show" and "Hide" on its root.
class UiGameLoading1 {
public:
    /// The fade's length, reckoned in frames of the clips' authoring rate.
    static constexpr float FadeFrames = 30;
    static constexpr float FramesPerSecond = 60;
    static constexpr float FadeSpeed = 1;
    /// Seconds past the fade before the closed curtain reports it, so that its last frame has been drawn.
    static constexpr float ShowSettleSeconds = 0.05f;
    static constexpr float HideSeconds = 0.5f;

    void init();
    /// Fades the shade in; `onCompleteShow` runs once it is opaque.
    void show(Engine::Action onCompleteShow = {});
    /// Fades the shade out; it stays up, clear, and `onCompleteHide` runs once it is.
    void hide(Engine::Action onCompleteHide = {});

    Engine::NodeRef root;
    Engine::Ref<Engine::Animator> animator;
};

} // namespace GameMt
