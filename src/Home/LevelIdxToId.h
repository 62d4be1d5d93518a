// Levels are counted by number and named by id: the id is the level file's name and what a level node shows.
#pragma once

#include <string>

namespace Home::LevelIdxToId {

/// At least three digits, padded with zeros: 7 gives "007", 1000 gives "1000".
std::string get(int idx);

} // namespace Home::LevelIdxToId
