// Darkens its node's rectangle except for see-through holes, to point the player at something.
#pragma once

#include <vector>

#include "Engine/ui/Graphic.h"

namespace Engine {

class Dimmer : public Copyable<Dimmer, Graphic> {
public:
    Dimmer() { color = {0, 0, 0, 0.6f}; }

    /// The world rectangle of each shown node is a hole, wherever it moves. Holes may touch and overlap.
    /// Descendants whose name begins with "Hole" are holes too, without being listed.
    std::vector<NodeRef> holes;
    /// Corner radius of a hole; half its side or more makes it round.
    float radius = 16;

    /// Whether a world point lies in a hole. The pointer goes through a hole to what is beneath, even when the
    /// dimmer's node takes the pointer elsewhere.
    bool isOpenAt(Vec2 point) const;

    Vec2 preferredSize() const override { return Vec2(0); }
    void load(const Element& element) override;
    void draw(DrawList& list) override;

private:
    std::vector<Rect> holeAreas() const;
};

} // namespace Engine
