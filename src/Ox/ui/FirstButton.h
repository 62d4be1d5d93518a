// The button that a named part of a template stands for.
#pragma once

#include <stdexcept>

#include "Engine/scene/Node.h"
#include "Engine/ui/Button.h"

namespace Ox {

/// The button on `part`, else the first one below it. Throws, naming the part, when there is none.
inline Engine::Ref<Engine::Button> firstButton(const Engine::NodeRef& part) {
    Engine::Ref<Engine::Button> button = part->firstBelow<Engine::Button>();
    if (!button) throw std::runtime_error(part->path() + " has no button");
    return button;
}

} // namespace Ox
