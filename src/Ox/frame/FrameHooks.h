// Actions tied to the life of a node. Main thread only.
#pragma once

#include <utility>

#include "Engine/core/Signal.h"
#include "Engine/scene/Component.h"

namespace Ox {

/// `node->add<EventUpdate>(action)`: once a frame while the node is shown.
class EventUpdate : public Engine::Component {
public:
    explicit EventUpdate(Engine::Action action = {}) : onUpdate(std::move(action)) {}

    /// May be unset, or replaced from inside itself.
    Engine::Action onUpdate;

    void onAttach() override { runEveryFrame(); }
    void update(float) override { Engine::notify(onUpdate); }
};

/// `node->add<EventDestroy>(action)`: when the node is destroyed, by itself or with its scene.
class EventDestroy : public Engine::Component {
public:
    explicit EventDestroy(Engine::Action action = {}) : onDestroyed(std::move(action)) {}

    /// May be unset.
    Engine::Action onDestroyed;

    void onDestroy() override { Engine::notify(onDestroyed); }
};

} // namespace Ox
