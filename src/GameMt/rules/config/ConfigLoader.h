// Loads the match-three tables once per process. They are shipped content and trusted: a missing file, sheet or
// column, or a value that does not parse, throws `Ox::TableError` naming its place.
#pragma once

namespace GameMt::ConfigLoader {

inline bool isExe = false;
/// Only the first call does anything.
void exe();
void entity();
void gameplay();
void guide();
void propUnlock();

} // namespace GameMt::ConfigLoader
