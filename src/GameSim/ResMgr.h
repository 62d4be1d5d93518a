// The restaurant's resources, prepared with the process.
#pragma once

namespace GameSim::ResMgr {

/// The restaurant loads its templates when they are used, so there is nothing to prepare yet.
void init();

} // namespace GameSim::ResMgr
