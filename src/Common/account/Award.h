// One reward of a task, the sign-in calendar or the lucky wheel. It lives below the restaurant, which grants it,
// because the lucky wheel is a shared panel and its table is a shared table.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace GameSim {

enum class AwardType {
    None,
    Money,
    Money2,
    Role,
    MtBoosterBombH,
    MtBoosterBombArea,
    MtBoosterRainbow,
    MtPropHammer,
    MtPropAttackH,
    MtPropAttackV,
    MtPropAttackPath,
    MtPropRearrange,
    MtPropRollback,
};

/// The names that the tables write.
inline constexpr std::array<std::string_view, 13> AwardTypeNames{"None",
                                                                 "Money",
                                                                 "Money2",
                                                                 "Role",
                                                                 "MtBoosterBombH",
                                                                 "MtBoosterBombArea",
                                                                 "MtBoosterRainbow",
                                                                 "MtPropHammer",
                                                                 "MtPropAttackH",
                                                                 "MtPropAttackV",
                                                                 "MtPropAttackPath",
                                                                 "MtPropRearrange",
                                                                 "MtPropRollback"};

constexpr std::string_view nameOf(AwardType type) { return AwardTypeNames[static_cast<size_t>(type)]; }

struct Award {
    AwardType awardType = AwardType::None;
    int n = 0;
    /// The value as it was written: the role id of a staff reward.
    std::string str;
};

} // namespace GameSim
