// The rewards of tasks, the sign-in calendar and the lucky wheel: reading, showing and granting them.
#pragma once

#include <string>
#include <vector>

#include "Common/account/Award.h"
#include "Engine/ui/Image.h"

namespace GameSim {
using namespace Engine;

namespace AwardParser {
/// "Money=100|MtPropHammer=2". An unknown kind is logged, and kept as `None`.
std::vector<Award> parseList(const std::string& str);
} // namespace AwardParser

namespace AwardIcon {
/// `arg` is the role id of a staff reward. None for a kind without a picture.
Ref<Image> get(AwardType awardType, const std::string& arg);
} // namespace AwardIcon

namespace AwardString {
/// What the kind is good for, and how much of it the player has.
std::string getDescription(AwardType awardType);
} // namespace AwardString

namespace GetAward {
/// Grants and saves, in any scene. A staff reward only enters the staff; `EmployeeHelper::appear` brings them in.
void exe(AwardType type, int n, const std::string& str = {});
} // namespace GetAward

} // namespace GameSim
