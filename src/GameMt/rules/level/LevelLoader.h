// Fills the empty board from a level's Tiled map: moves, goals, seed and star thresholds, emitters, the pieces of
// every layer, belts and portals.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "GameMt/rules/level/TilemapParser.h"

namespace GameMt {

struct Portal;

namespace LevelLoader {
/// "config/game_level/level/001.tmx" for "001".
std::string pathOf(const std::string& levelId);
/// The level of `Param::ins().id`, which becomes "001" when unset. Throws `LevelError` naming the file and the reason
/// when it is missing or malformed.
void load();
} // namespace LevelLoader

namespace LevelLoader_Tilemap {
/// After `Map::init`. Throws `LevelError` with the reason; the board may then be half filled.
void load(std::string_view text);
/// One kind drawn by the tile's weights, from the game's shared source of chance; nothing when no kind has weight.
std::optional<std::string> parseProbability(const Properties& tile);
} // namespace LevelLoader_Tilemap

} // namespace GameMt
