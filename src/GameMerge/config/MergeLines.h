// What the item table says about lines: the levels of an item's merge line and the emitters that produce an item.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace GameMerge {

namespace EntityMergePath {
/// Item id and the id of the level below it, built on first use.
inline std::unordered_map<std::string, std::string> previous;
/// The whole line that holds `id`, lowest level first.
std::vector<std::string> getPath(std::string_view id);
/// The item's index in its line plus 1.
int grade(std::string_view id);
} // namespace EntityMergePath

namespace EntityFormInfo {
/// Output id and the emitters that can produce it, in table order; built on first use.
inline std::unordered_map<std::string, std::vector<std::string>> data;
/// None when no emitter produces `idE`.
const std::vector<std::string>* get(std::string_view idE);
} // namespace EntityFormInfo

} // namespace GameMerge
