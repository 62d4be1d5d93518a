// A repeating timer on the engine's clock: calls back every interval, a number of times or without end.
#pragma once

#include "Engine/core/Signal.h"
#include "Engine/tween/Tween.h"

namespace Ox {

/// Main thread only. It runs on an untargeted tween of its own, which its owner stops or destroys it to end.
class Timer {
public:
    /// Calls at which the timer runs without end.
    static constexpr int Endless = -1;

    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Ignored while disabled or running. 0 and negative counts other than Endless call once.
    void start(int numberOfTimes);
    void startOnce() { start(1); }
    void stop();
    bool enabled() const { return m_enabled; }
    /// Disabling stops the timer; enabling starts nothing.
    void enabled(bool value);

    /// Seconds.
    float interval = 1;
    bool isRunning = false;
    Engine::Action onTimeout;
    Engine::Tween id;
    /// Calls left.
    int currentTimes = Endless;

private:
    void timeout();

    bool m_enabled = true;
    /// Tells a callback's own run from one started inside it.
    int runs = 0;
};

} // namespace Ox
