// A fading ribbon behind a moving node.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Engine {

struct Sprite;

class Trail : public Copyable<Trail> {
public:
    /// Forgets the way so far; call it after putting the node somewhere else.
    void clear();

    /// Seconds that a point of the ribbon lasts.
    float time = 0.3f;
    float width = 20;
    Color color = White;
    const Sprite* sprite = nullptr;
    bool additive = false;

    void onAttach() override;
    void onHide() override { clear(); }
    void load(const Element& element) override;
    void update(float seconds) override;
    void draw(DrawList& list) override;

private:
    struct Point {
        /// In world space.
        Vec3 position;
        float age = 0;
    };

    float worldWidth() const;
    bool hasMovedOn() const;

    /// Oldest first.
    std::vector<Point> points;
};

} // namespace Engine
