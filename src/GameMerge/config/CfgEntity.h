// The item table "config/game_merge/entity.xml": every board item, what it merges into and what it emits.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>

#include "Ox/table/Workbook.h"

namespace GameMerge {

/// Output id and integer weight, in the order written.
using EmitOutputs = tsl::ordered_map<std::string, int>;

namespace CfgEntity {
inline constexpr const char* Path = "config/game_merge/entity.xml";

/// By item id.
inline Ox::RecordMap data;
/// None for an id without a row.
const Ox::Record* find(std::string_view id);
/// The "Emit" cell: "id=weight" items between "," or line breaks; an item without "=" is ignored.
EmitOutputs parseEmit(std::string_view cell);
} // namespace CfgEntity

namespace CfgEntityLoader {
void exe();
} // namespace CfgEntityLoader

} // namespace GameMerge
