// Stands the saved restaurant up again at every entry of the scene.
#pragma once

#include "GameSim/management/config/CfgArticle.h"

namespace GameSim::Recovery {

/// The saved buildings, then the obstacles that are not cleared and have room, then the hired staff.
void exe();
bool canPlaceObstacle(const CfgObstacle::CfgItem& row);

} // namespace GameSim::Recovery
