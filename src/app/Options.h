// What the command line can say about a run of the game.
#pragma once

#include <optional>
#include <string>

#include "Engine/core/Math.h"

namespace CLI {
class App;
}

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

/// The folder named, or else the user's own.
std::string dataFolderOf(const Options& options);

/// Adds the options that the game and its tools share.
void declareOptions(CLI::App& commandLine, Options& options);
/// Returns the exit code when there is nothing more to do: after help, the version, or one line about a bad option.
std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, char** argv);

} // namespace Bistro
