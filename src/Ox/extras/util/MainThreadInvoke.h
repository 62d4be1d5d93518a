// The older queue through which any thread hands a callback to the main thread: one callback a frame.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "Engine/core/Signal.h"
#include "Engine/scene/Component.h"
#include "Ox/extras/util/Singleton.h"

namespace Ox {

class MainThreadInvoke : public Singleton<MainThreadInvoke> {
public:
    struct Queue {
        std::mutex lock;
        std::deque<Engine::Action> callbacks;
    };

    /// Runs one posted callback a frame, outside the queue's lock, so that a callback may post again.
    class Detector : public Engine::Component {
    public:
        void onAttach() override { runEveryFrame(); }
        void update(float) override;

        std::shared_ptr<Queue> m_q;
    };

    /// The node that drains the queue, a root kept across scenes.
    static constexpr const char* NodeName = "{MainThreadInvoke}";

    /// Main thread. Finds or makes the node; its detector drains this instance's queue, also when an earlier
    /// instance made it, so that nothing posted to a new instance is left waiting.
    void Init();
    /// From any thread.
    void Invoke(Engine::Action fn);

    std::shared_ptr<Queue> m_q = std::make_shared<Queue>();
};

} // namespace Ox
