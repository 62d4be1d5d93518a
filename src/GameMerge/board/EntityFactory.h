// Making board items from the item table, with their components and their views.
#pragma once

#include <optional>
#include <string_view>

#include "GameMerge/board/Entity.h"
#include "GameMerge/config/CfgEntity.h"

namespace GameMerge::EntityFactory {

/// The icon's box before it is fitted to its picture's proportions.
inline constexpr float IconSize = 90;

/// A new unbound item whose view is not yet under the board. An id without a row or a view is logged and gives a
/// plain item with a bare view, so no caller stops.
EntityPtr create(std::string_view id);
/// The components that the item's row gives it.
void cfgTable(Entity& e);
/// The view copied from the item's template.
void presentation(Entity& e);
/// An emitter's outputs; none for a plain item or, after a logged error, for an id without a row.
std::optional<EmitOutputs> getEmited(std::string_view idE);

} // namespace GameMerge::EntityFactory
