// Pictures for the level editor: each piece's and each board part's sprite as a file of its own, at its size on the
// board, so that the tile sets of the level files can show them.
#pragma once

#include "assets/build/Disk.h"

namespace Assets {

/// Writes NAME.png into `folder` for every shipped sprite of the pieces' pictures and the board's parts.
void writeTileImages(const Path& shipped, const Path& folder);

} // namespace Assets
