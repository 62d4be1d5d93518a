// Reading, showing and granting the rewards of tasks, the sign-in calendar and the lucky wheel.
#pragma once

#include <string>
#include <vector>

#include "Common/account/Award.h"
#include "Engine/ui/Image.h"

namespace GameSim {

namespace AwardParser {
/// "Money=100|MtPropHammer=2": pairs split at "|", "," or a new line. An unknown kind is logged and kept as None;
/// a count that is no number is 0.
std::vector<Award> parseList(const std::string& str);
} // namespace AwardParser

namespace AwardIcon {
/// The picture of a kind from the restaurant's library; a staff reward's is the role's. None for None.
Engine::Ref<Engine::Image> get(AwardType awardType, const std::string& arg);
} // namespace AwardIcon

namespace AwardString {
/// What the kind is, with "{Count}" filled with what the player holds of it.
std::string getDescription(AwardType awardType);
/// What a staff reward shows in place of a count: who joins.
std::string getStaff(const std::string& roleId);
} // namespace AwardString

namespace GetAward {
/// Grants one reward and saves the account and the restaurant. A staff reward for someone already hired grants
/// nothing and saves nothing.
void exe(AwardType type, int n, const std::string& str = {});
} // namespace GetAward

} // namespace GameSim
