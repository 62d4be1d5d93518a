// The string-table texts of merge items.
#pragma once

#include <string>
#include <string_view>

namespace GameMerge::EntityStringHelper {

std::string getName(std::string_view id);
std::string getDescr(std::string_view id);
/// The name of the item's merge line.
std::string getMergeLineName(std::string_view id);
/// The key of the item's merge line: the id up to its first "_", or the whole id.
std::string mergeLineKey(std::string_view id);

} // namespace GameMerge::EntityStringHelper
