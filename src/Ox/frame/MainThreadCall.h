// The queue through which another thread hands work back to the main thread.
#pragma once

#include <mutex>
#include <vector>

#include "Ox/frame/FrameHooks.h"

namespace Ox {

/// Its lock is the only one of the game: it guards the pending actions alone, and they run outside it.
class MainThreadCall {
public:
    /// The pump's node, a root kept across scenes.
    static constexpr const char* PumpName = "MainThreadCall";

    static MainThreadCall& ins();

    /// Creates the pump unless a node of its name exists. Main thread.
    void init();
    /// From any thread, also from inside a running action. Each action runs once, on the main thread, in posting
    /// order, in the next frame in which the pump's node is shown.
    void exe(Engine::Action action);

    /// Main thread only. Whoever starts a worker makes sure that this hook's node is active, or nothing drains.
    Engine::Ref<EventUpdate> update;

private:
    MainThreadCall() = default;
    std::vector<Engine::Action> takePending();
    void drain();

    std::mutex lock;
    std::vector<Engine::Action> pending;
};

} // namespace Ox
