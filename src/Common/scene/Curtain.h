// The curtain that closes over the screen. It outlives scenes, runs on no tween, and takes the pointer while it shows.
#pragma once

#include "Engine/Engine.h"

namespace Engine {
class Animator;
}

namespace GameMt {
using namespace Engine;

class UiGameLoading2 {
public:
    void init();
    /// Closes it.
    void show(Action onClosed = {});
    /// Opens it.
    void hide(Action onOpened = {});

    NodeRef root;

private:
    void play(std::string_view clip, std::string_view state, Action onEnd);
    void onClipEnd(const std::string& clip);

    Ref<Animator> cloth;
    Ref<Animator> animator;
    Action onComplete;
};

class UiGameLoading {
public:
    static UiGameLoading& ins();

    /// Only the first call builds the curtain.
    void init();
    void show(Action onCompleteShow = {}) { impl2.show(std::move(onCompleteShow)); }
    void hide(Action onCompleteHide = {}) { impl2.hide(std::move(onCompleteHide)); }

    UiGameLoading2 impl2;
};

} // namespace GameMt
