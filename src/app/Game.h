// Puts the game together: its components, the hooks between its layers, and the first scene.
#pragma once

#include "app/Options.h"

namespace Bistro {

/// Makes every component that content may name known to the template loader.
void registerComponents();
/// Opens the data folder and asks for the first scene. Throws one clear line when the game cannot start.
void start(const Options& options);

} // namespace Bistro
