// The level's resources, prepared with the process.
#pragma once

namespace GameMt::ResMgr {

/// The level loads its templates when they are used, so there is nothing to prepare yet.
void init();

} // namespace GameMt::ResMgr
