// A button of the developer scenes that changes scene the way the game does, and counts its presses, so that a
// test sees whether a press reached it through the curtain.
#pragma once

#include <string>

#include "Engine/scene/Component.h"

namespace Bistro::Debug {

/// `<coralButton with="SceneDoor" to="Pantry" tally="Canvas/Card/Presses"/>`.
class SceneDoor : public Engine::Copyable<SceneDoor> {
public:
    /// The scene to go to.
    std::string to;
    /// The path, from a scene root, of the text that shows the presses; may be empty.
    std::string tally;
    int presses = 0;

    void load(const Engine::Element& element) override;
    void onAttach() override;
    /// Its button exists by now, whichever component came first.
    void start() override;
};

} // namespace Bistro::Debug
