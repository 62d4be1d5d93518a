// Hiring a member of staff and raising their grade, as the staff panel asks.
#pragma once

#include <string>

#include "GameSim/management/state/Refusal.h"

namespace GameSim::EmployeeUpgrade {

/// The first of coins, gems and store grade that the next grade of the role lacks.
Refusal refusal(const std::string& roleId);
/// Raises a hired role's grade: it is saved, and the role in the world takes on the grade at once. A refusal, or a
/// role at its last grade, changes nothing.
Refusal exe(const std::string& roleId);

} // namespace GameSim::EmployeeUpgrade

namespace GameSim::EmployeeHire {
/// Pays for the first grade of a role not yet hired and brings them in; customers they complete unlock. A refusal,
/// or a role hired already, changes nothing.
Refusal exe(const std::string& roleId);
} // namespace GameSim::EmployeeHire
