// Stands the saved restaurant up again at every entry of the scene.
#pragma once

#include <string>

#include "GameSim/management/config/CfgArticle.h"

namespace GameSim::Recovery {

/// The saved buildings, then the obstacles that are not cleared and have room, then the hired staff.
void exe();
/// A hired role from the pool, at work at `grade` on a random free cell of its area, facing anywhere.
void employee(const std::string& roleId, int grade);
bool canPlaceObstacle(const CfgObstacle::CfgItem& row);

} // namespace GameSim::Recovery
