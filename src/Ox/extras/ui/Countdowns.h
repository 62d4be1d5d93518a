// Countdowns driven once a frame: in seconds, in whole seconds, and as an image that empties.
#pragma once

#include "Engine/core/Signal.h"
#include "Engine/scene/Component.h"
#include "Engine/ui/Image.h"

namespace Ox {

/// Stopped until `Reset`. Ticks every frame, the last time with 0.
class CountdownTime : public Engine::Component {
public:
    /// Starts from `StartingValue`.
    virtual void Reset();

    float StartingValue = 0, Current = 0, Elapsed = 0;
    Engine::Signal<CountdownTime&, float> OnTick;

    void onAttach() override { runEveryFrame(); }
    void update(float seconds) override { step(seconds); }

protected:
    void step(float seconds);
    bool m_Stop = true;
};

/// Ticks once for each whole second that it falls below, down to 0.
class CountdownTimeSecond : public CountdownTime {
public:
    void Reset() override;

    /// The whole seconds last told.
    int Current = 0;
    Engine::Signal<CountdownTimeSecond&, int> OnTick;

    void update(float seconds) override;

private:
    bool told = false;
};

/// Empties `Target`'s fill from `Left / Total` to nothing, then stops and tells `OnTimeout` once.
class CountdownProgressImage : public Engine::Component {
public:
    /// Only starts it: set `Total` and `Left` first.
    void Reset() { m_Stop = false; }
    void Refresh();

    Engine::Ref<Engine::Image> Target;
    float Total = 0, Left = 0;
    float m_Percentage = 0;
    Engine::Signal<CountdownProgressImage&> OnTimeout;

    void onAttach() override { runEveryFrame(); }
    void update(float seconds) override;

private:
    bool m_Stop = true;
};

} // namespace Ox
