// Roles as the role table describes them: their components, their grades and their names.
#pragma once

#include <memory>
#include <string>

#include "GameSim/world/roles/Role.h"

namespace GameSim {

namespace RoleFactory {
/// At grade 0, with a view that has no parent yet.
std::unique_ptr<Role> create(const std::string& id);
/// The template of a role id, or none.
NodeRef getPrefab(const std::string& id);
} // namespace RoleFactory

namespace RoleGradeSet {
/// Does nothing when the role has no such grade.
void set(Role& role, int gradeVal);
} // namespace RoleGradeSet

namespace RoleStringHelper {
std::string getName(const std::string& roleId);
std::string getDescr(const std::string& roleId);
} // namespace RoleStringHelper

} // namespace GameSim
