// Rebuilds the saved restaurant at the start of the scene.
#pragma once

#include <string>

namespace GameSim::Recovery {

/// Buildings, then the obstacles that are left, then the staff.
void exe();
/// Puts one member of staff to work somewhere in their area.
void employee(const std::string& roleId, int grade);

} // namespace GameSim::Recovery
