#include "GameSim/ResMgr.h"

namespace GameSim::ResMgr {

void init() {}

} // namespace GameSim::ResMgr
