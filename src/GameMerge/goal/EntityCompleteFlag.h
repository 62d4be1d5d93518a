// The ticks on board items that a shown goal asks for.
#pragma once

#include "GameMerge/board/Entity.h"

namespace GameMerge::EntityCompleteFlag {

inline constexpr const char* FlagName = "CompleteFlag";

/// Every board item gets its tick, or loses it.
void refresh();
/// A free item whose id a shown goal requires, met or not.
bool isGoal(const EntityPtr& e);

} // namespace GameMerge::EntityCompleteFlag
