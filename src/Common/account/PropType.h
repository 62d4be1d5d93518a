// The props of a match-three level. The account counts them, so they live below the match-three mode.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace GameMt {

enum class PropType { None, Hammer, AttackH, AttackV, Rearrange, AttackPath, Rollback };

/// The names are those of the save files.
inline constexpr std::array<std::string_view, 7> PropTypeNames{"None",      "Hammer",     "AttackH", "AttackV",
                                                               "Rearrange", "AttackPath", "Rollback"};

constexpr std::string_view nameOf(PropType type) { return PropTypeNames[static_cast<size_t>(type)]; }

constexpr std::optional<PropType> propTypeNamed(std::string_view name) {
    for (size_t i = 0; i < PropTypeNames.size(); ++i)
        if (PropTypeNames[i] == name) return static_cast<PropType>(i);
    return std::nullopt;
}

} // namespace GameMt
