// A fading ribbon behind a moving node.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

class Trail : public Copyable<Trail> {
public:
    /// Forgets the way so far; call it after putting the node somewhere else.
    void clear();

    /// Seconds that a point of the ribbon lasts.
    float time = 0.3f;
    float width = 20;
    Color color = White;

    void onAttach() override;
    void load(const Element& element) override;
    void update(float seconds) override;
    void draw(DrawList& list) override;
};

} // namespace Engine
