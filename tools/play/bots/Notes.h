// The player's notes between sittings: what it had in mind and what it had done, kept in a file of its own and never
// in the game's save. Times are seconds of play, so that the time away counts for nothing.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Play::Notes {

/// Named figures, one a line of the file; a flag is 0 or 1, and what is not known is left out.
using Page = std::map<std::string, double, std::less<>>;

/// Takes up what the file holds in the plan and the journal. A missing file is a first sitting: nothing was noted.
void read(const std::filesystem::path& file);
/// Notes the plan and the journal as they stand.
void write(const std::filesystem::path& file);

} // namespace Play::Notes
