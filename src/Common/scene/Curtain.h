// The curtain that closes over the screen while scenes change. The match-three mode owns its name, but the shared
// scene change draws it, so it lives here, below both. It outlives scenes, runs on its animators rather than on
// tweens (a scene's release kills every tween, and the curtain must go on closing through that), and takes the
// pointer whenever it shows, so that nothing under it is pressed twice.
#pragma once

#include <string>

#include "Engine/core/Signal.h"
#include "Engine/scene/Node.h"

namespace Engine {
class Animator;
}

namespace GameMt {

/// The full-screen drapes of the template "Ui/GameLoading3": the clips "Close" and "Open" on its child "Main" and
/// the states "Show" and "Hide" on the root.
class UiGameLoading2 {
public:
    /// Drapes move at twice the speed of their clips.
    static constexpr float DrapeSpeed = 2;

    void init();
    /// Closes the curtain; `onComplete` runs when it has closed. A close or open under way gives way to this one.
    void show(Engine::Action onComplete = {});
    /// Opens the curtain, which hides itself once open; `onComplete` runs then.
    void hide(Engine::Action onComplete = {});

    Engine::NodeRef root;
    /// The animator of the drapes.
    Engine::Ref<Engine::Animator> sg;
    Engine::Ref<Engine::Animator> animator;
    /// Unset: nothing to call when the running clip ends.
    Engine::Action onComplete;

private:
    void onClipEnd(const std::string& clip);
};

/// The one curtain of the process, made on first use.
class UiGameLoading {
public:
    static UiGameLoading& ins();

    /// Builds the curtain the first time; later calls change nothing.
    void init();
    void show(Engine::Action onCompleteShow = {}) { impl2.show(std::move(onCompleteShow)); }
    void hide(Engine::Action onCompleteHide = {}) { impl2.hide(std::move(onCompleteHide)); }

    UiGameLoading2 impl2;
    bool isInited = false;
};

} // namespace GameMt
