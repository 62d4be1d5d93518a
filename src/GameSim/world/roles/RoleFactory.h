// Roles as the role table describes them: their components, their grades, their working time and their names.
#pragma once

#include <memory>
#include <string>

#include "GameSim/world/roles/Role.h"

namespace Ox {
class Record;
}

namespace GameSim {

namespace RoleFactory {
/// At grade 0, with a view that has no parent yet. The id must have a row and a template.
std::unique_ptr<Role> create(const std::string& id);
/// Makes the view from the role's template and binds its parts.
void presentation(Role& role, const Ox::Record& cfgItem);
/// The template registered for a role id, or none.
NodeRef getPrefab(const std::string& id);
/// The template that the row names, or the one at the conventional path of its id.
NodeRef getPrefab(const Ox::Record& cfgItem);
} // namespace RoleFactory

/// Which components a role has is settled here, once, when it is made.
namespace RoleFactoryCfgTable {
void exe(Role& role, const Ox::Record& cfgItem);
/// Gives a role that may dine what dining needs.
void dine(Role& role, const Ox::Record& cfgItem);
} // namespace RoleFactoryCfgTable

namespace RoleGradeSet {
/// Grades count from 0. Does nothing when the role has no such grade.
void set(Role& role, int gradeVal);
} // namespace RoleGradeSet

/// For staff, who have a work and rest cycle.
namespace RoleWorkingTime {
void start(Role& role);
/// Seconds since `start`.
float getDuration(const Role& role);
} // namespace RoleWorkingTime

namespace RoleStringHelper {
std::string getName(const std::string& roleId);
std::string getDescr(const std::string& roleId);
} // namespace RoleStringHelper

} // namespace GameSim
