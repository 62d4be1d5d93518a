// When the player has been idle for a while, the level shows one possible move after another, until the next action.
#pragma once

#include "Engine/tween/Tween.h"

namespace GameMt {

class HintCtrl {
public:
    static constexpr float IdleSeconds = 5.0f;
    static constexpr float ShownSeconds = 4.0f;
    static constexpr float PauseSeconds = 0.8f;

    /// Lives for the process, so a level's first hint goes on with the rotation where the last level left it.
    static HintCtrl& ins();
    /// The rules' hint hooks call these while a level's view is up.
    static void bind();
    static void release();

    /// (Re)starts the idle wait.
    void start();
    /// Removes a shown hint at once and cancels the wait and the cycle.
    void stop();
    /// The cycle: a hint shown, then faded, then the next one.
    void start2();
    void show();
    /// A single hint that fades after its time, instead of the cycle.
    void onTimeout();
    void reset() {}

    /// The position in the search's result of the hint shown next; only ever wrapped.
    int idx = 0;
    /// The idle wait, or none.
    Engine::Tween t;
    /// The cycle, or none.
    Engine::Tween t2;
};

} // namespace GameMt
