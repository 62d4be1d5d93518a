// What the command line can say about a run of the game.
#pragma once

#include <optional>
#include <string>

#include "Engine/core/Math.h"

namespace Bistro {

struct Options {
    /// Empty: the user's own data folder.
    std::string dataFolder;
    std::optional<Engine::Vec2i> size;
    /// Empty: the loading scene, or the level scene when a level is named.
    std::string scene;
    std::string level;
    bool debug = false;
};

} // namespace Bistro
