// The mark that shows the player where a tap on the restaurant landed.
#pragma once

#include "Engine/scene/Node.h"

namespace Engine {
class Animator;
}

namespace GameSim {

/// A child of the interface root. Its "Show" clip ends invisible.
class UiClickAnim {
public:
    /// Takes the child "ClickAnim" of `trans`, the interface root, and hides it.
    void init(const Engine::NodeRef& trans);
    /// In the space of the interface root; a tap during the clip starts it again at the new place.
    void show(Engine::Vec3 localPos);

    Engine::NodeRef root;
    Engine::Ref<Engine::Animator> animator;
};

} // namespace GameSim
