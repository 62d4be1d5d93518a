// Turns a story script's rows of the story table into commands.
#pragma once

#include <string>
#include <string_view>

#include "GameSim/management/config/CfgNarrate.h"
#include "GameSim/management/story/NarrateData.h"

namespace GameSim::NarrateCfgParser {

/// In table order; empty when the table has no such script. A row of an unknown command is skipped, and a number or
/// a vector that does not read throws, since the table is wrong.
NarrateItems parse(const std::string& id);
/// The commands of rows given as they are.
NarrateItems parse(const std::vector<CfgNarrate::Row>& rows);
NarrateData_RoleDefine parseRoleDefine(std::string_view str);
/// "x,y", with z 0.
Engine::Vec3 parseVector3(std::string_view str);

} // namespace GameSim::NarrateCfgParser
