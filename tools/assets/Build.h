// The asset build: turns the text sources under content/ into the folder that the game ships with.
#pragma once

#include "assets/build/Cache.h"

namespace Assets {

struct Build {
    Path content;
    Path shipped;
    /// Where this build notes what is up to date.
    Path stamps;
    Cache cache;
};

/// Runs each step whose sources or results changed since it last ran. Throws on a broken source, naming file and line.
void runBuild(const Build& build);

} // namespace Assets
