/*
 * Formats a level number as its zero-padded text id.
 */
#include "Home/LevelIdxToId.h"

#include <fmt/format.h>

namespace Home::LevelIdxToId {

std::string get(int idx) { return fmt::format("{:03d}", idx); }

} // namespace Home::LevelIdxToId
