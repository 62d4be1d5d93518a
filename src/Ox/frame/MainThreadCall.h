// The queue through which another thread hands work back to the main thread.
#pragma once

#include <mutex>
#include <vector>

#include "Ox/frame/FrameHooks.h"

namespace Ox {

class MainThreadCall {
public:
    static MainThreadCall& ins();

    /// Creates the pump, a node that outlives scenes, unless it exists.
    void init();
    /// From any thread. Actions run once each, in posting order, at the next drain.
    void exe(Engine::Action action);

    Engine::Ref<EventUpdate> update;

private:
    MainThreadCall() = default;
    std::vector<Engine::Action> takePending();
    void drain();

    std::mutex lock;
    std::vector<Engine::Action> pending;
};

} // namespace Ox
