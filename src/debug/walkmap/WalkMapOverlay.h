// For developers: the restaurant's walkable cells coloured by area, blocked cells marked, and one path across the
// map, drawn over the world while the debug switch is on.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace Bistro::Debug {

/// `<WalkMapOverlay from="-13,-4" to="-3,14"/>` on the node that carries the walkable map.
class WalkMapOverlay : public Engine::Copyable<WalkMapOverlay> {
public:
    /// The two ends of the path shown.
    Engine::Vec2i from{0};
    Engine::Vec2i to{0};

    void load(const Engine::Element& element) override;
    void onAttach() override { runEveryFrame(); }
    void update(float seconds) override;

private:
    /// Found once, before anyone walks, so that its marks never mix with those of the people's own searches.
    std::vector<Engine::Vec2i> path;
    bool searched = false;
};

} // namespace Bistro::Debug
