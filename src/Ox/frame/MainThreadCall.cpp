#include "Ox/frame/MainThreadCall.h"

#include "Engine/core/Log.h"
#include "Engine/scene/Scenes.h"
#include "Ox/util/Hierarchy.h"

namespace Ox {

MainThreadCall& MainThreadCall::ins() {
    static MainThreadCall queue;
    return queue;
}

void MainThreadCall::init() {
    for (const Engine::NodeRef& root : Engine::Scenes::roots())
        if (Finder::FindBfs(root, PumpName)) return;
    const Engine::NodeRef pump = Engine::Node::create(PumpName);
    Engine::Scenes::keep(pump);
    update = pump->add<EventUpdate>([this] { drain(); });
}

void MainThreadCall::exe(Engine::Action action) {
    const std::lock_guard guard(lock);
    pending.push_back(std::move(action));
}

std::vector<Engine::Action> MainThreadCall::takePending() {
    const std::lock_guard guard(lock);
    return std::exchange(pending, {});
}

// Until nothing is left, so that what the batch posts runs in this frame too. A failing action is logged and the
// rest of its batch still runs; none runs twice, since each batch has left the queue before it runs.
void MainThreadCall::drain() {
    for (std::vector<Engine::Action> batch = takePending(); !batch.empty(); batch = takePending()) {
        for (const Engine::Action& action : batch)
            if (action) Engine::Log::guarded("a call handed to the main thread", action);
    }
}

} // namespace Ox
