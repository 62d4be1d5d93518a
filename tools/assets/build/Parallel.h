// Spreads independent jobs over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace Assets {

/// Runs `job` for every index below `count`, then throws one error with a line for each different failure.
/// Calls may nest: an inner one takes on helpers only as cores fall idle.
void inParallel(size_t count, const std::function<void(size_t)>& job);

} // namespace Assets
