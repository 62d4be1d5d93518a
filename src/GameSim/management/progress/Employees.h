// Hiring and upgrading staff.
#pragma once

#include <string>

#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Refusal.h"

namespace GameSim {

namespace EmployeeConditionTest {
/// Whether this entry of the roster can be hired right now.
bool canHire(const CfgEmployee::Item& entry);

// These two take a role that has a next grade.
Refusal refusal(const RoleGradeState& gradeState);
bool test(const RoleGradeState& gradeState);
} // namespace EmployeeConditionTest

namespace EmployeeHelper {
/// Buys the role's next grade, be it the first. A refusal changes nothing.
Refusal hireOrUpgrade(const std::string& roleId);
/// Enters the role in the staff and brings it in, by its story if it has one. Someone at work already stays as they
/// are.
void appear(const std::string& roleId);
} // namespace EmployeeHelper

} // namespace GameSim
