// What images and texts have in common.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

class Graphic : public Component {
public:
    Color color = White;

    /// The size it would like, given the node's present width. Layouts and fitters ask.
    virtual Vec2 preferredSize() const = 0;
};

} // namespace Engine
