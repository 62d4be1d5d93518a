// Built sprites side by side with their names, for artists to look over.
#pragma once

#include "assets/build/Disk.h"
#include "assets/pictures/Picture.h"

namespace Assets {

/// Every shipped sprite whose name begins with `prefix`, pixel for pixel unless it is huge.
Picture contactSheet(const Path& shipped, const std::string& prefix, Color background);

} // namespace Assets
