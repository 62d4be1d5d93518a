// Bringing a member of staff into the restaurant, and whether the next grade of one can be paid for now.
#pragma once

#include <string>

#include "GameSim/management/state/GradeStates.h"

namespace GameSim {

namespace EmployeeHelper {
/// Records the role as hired at grade 0 (saved) unless it is already, then plays their arrival story, at whose end
/// they start work; without such a story they are put to work in their area at once, unless they are there already.
void appear(const std::string& roleId);
} // namespace EmployeeHelper

namespace EmployeeConditionTest {
/// Coins, gems and store grade all suffice for the next grade. A role at its last grade has none to test.
bool test(const RoleGradeState& gradeState);
} // namespace EmployeeConditionTest

} // namespace GameSim
