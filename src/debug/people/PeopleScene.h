// The restaurant's people on a small floor of their own, strolling round a bed of plants and behind one
// another, and stopping at the decorations, on the real walking, pool and depth order: for the eye, and for play tests
// of how they move.
#pragma once

#include <string>
#include <vector>

#include "Engine/Engine.h"

namespace Bistro::Debug {

/// On the world root ("Canvas/World"), whose layers and walkable map the scene carries.
class PeopleScene : public Engine::Copyable<PeopleScene> {
public:
    void onAttach() override { runEveryFrame(); }
    void load(const Engine::Element& element) override;
    void start() override;
    void update(float seconds) override;
    void onDestroy() override;

private:
    /// The two colours of the floor's checks.
    Engine::Color floor{1}, floor2{1};
    /// Who strolls about.
    std::vector<std::string> roles;
    /// Article ids and the cells they stand on.
    std::vector<std::pair<std::string, Engine::Vec2i>> articles;
    /// String-table keys of what they say.
    std::vector<std::string> lines;
};

} // namespace Bistro::Debug
