// Built sprites, or shots of the game, side by side with their names, for artists to look over.
#pragma once

#include "assets/build/Disk.h"
#include "assets/pictures/Picture.h"

namespace Assets {

/// Every shipped sprite whose name begins with `prefix`, pixel for pixel unless it is huge.
Picture contactSheet(const Path& shipped, const std::string& prefix, Color background);
/// Every PNG below `folder`, labelled with its file name and made `width` pixels wide (0 keeps each as it is).
Picture contactSheetOfFolder(const Path& folder, int width, Color background);

} // namespace Assets
