// Packs sprites onto pages, one run of pages for each top-level folder so that a scene loads only its own.
#pragma once

#include "assets/sprites/SpriteLibrary.h"

namespace Assets {

/// Writes "atlas/FOLDER-N.png" and their index, "sprites.xml".
void writeAtlases(const std::vector<DrawnSprite>& sprites, const Cache& cache, const Path& shipped);

} // namespace Assets
