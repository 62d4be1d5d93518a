// The game's string files, merged into the one string table at start-up, and the stored language selected.
#pragma once

#include <array>
#include <string>

#include "Ox/table/Workbook.h"

namespace Common::CfgStringTableLoader {

/// Below the data folder, in loading order.
inline constexpr std::array<const char*, 9> Files{"config/string/string_common.xml",
                                                  "config/string/string_game.xml",
                                                  "config/string/string_gameSim.xml",
                                                  "config/string/string_gameSim_food.xml",
                                                  "config/string/string_gameSim_build.xml",
                                                  "config/string/string_gameSim_role.xml",
                                                  "config/string/string_gameSim_role_speak.xml",
                                                  "config/string/string_gameMerge.xml",
                                                  "config/string/string_gameMerge_ui.xml"};

/// The sheet of each file that holds the texts, and its column of keys; the languages' columns follow it.
inline constexpr const char* Sheet = "Main";
inline constexpr int KeyColumn = 1;

/// Loads every file, then selects the stored language. A stored language that no file has gives way to the default
/// one, so that one bad stored value cannot stop every start of the game.
void exe();
/// The sheet "Main" of one file.
void loadTableFromFile(const std::string& name);
/// Throws `Ox::TableError`, naming `origin`, on a key that an earlier table already has.
void loadTable(const Ox::Grid& grid, const std::string& origin);

} // namespace Common::CfgStringTableLoader
