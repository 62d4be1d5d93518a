// Every bubble, bar and tip of the restaurant at once, over a few pieces of furniture and people, under the HUD: for
// the eye, and for tests of the bubbles on the real templates.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Engine.h"

namespace Bistro::Debug {

/// On the world root ("Canvas/World"), whose ground layer the scene carries.
class TipsScene : public Engine::Copyable<TipsScene> {
public:
    void onAttach() override { runEveryFrame(); }
    void load(const Engine::Element& element) override;
    void start() override;
    void update(float seconds) override;
    void onDestroy() override;

    /// Article ids, and role ids, each with where it stands on the ground.
    std::vector<std::pair<std::string, Engine::Vec2>> articles, roles;
    /// Whether to put every bubble up once the scene stands, or to leave it to a test.
    bool showAll = true;
};

} // namespace Bistro::Debug
