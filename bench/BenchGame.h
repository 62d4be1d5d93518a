// The one game that the benchmarks of a process share, since the game's state is process-wide.
#pragma once

#include <filesystem>

#include "play/Driver.h"

/// The game on a phone-sized screen and a data folder of its own, for as long as the process runs. It starts in the
/// fixture scene with the shared resources and texts loaded, so that a benchmark may go on to any scene or level.
Play::Driver& benchGame();
/// Ends the game while the process-wide state that its scenes release is still there.
void closeBenchGame();
/// A new, empty data folder under the system's temporary folder; the caller removes it.
std::filesystem::path makeBenchFolder();
