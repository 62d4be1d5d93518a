// The small formats written inside cells and properties: key/value lists and text grids.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Ox {

/// One separator text or several: `","` or `{",", "\n"}`.
struct Separators {
    Separators(const char* only) : texts{only} {}
    Separators(std::string only) : texts{std::move(only)} {}
    Separators(std::initializer_list<std::string> several) : texts(several) {}

    std::vector<std::string> texts;
};

/// "a:1, b:2". Keys and values are trimmed; an item without both is skipped.
namespace SimpleStringKvParser {
using OnPair = std::function<void(const std::string& key, const std::string& value)>;
void parse(std::string_view text, const Separators& betweenItems, const Separators& withinItem, const OnPair& onPair);
/// A later duplicate wins.
tsl::ordered_map<std::string, std::string> parse(std::string_view text, const Separators& betweenItems,
                                                 const Separators& withinItem);
} // namespace SimpleStringKvParser

namespace SimpleGridParser {
/// Empty rows are dropped, empty cells kept, and every cell trimmed.
std::vector<std::vector<std::string>> parse(std::string_view text, const Separators& betweenRows,
                                            const Separators& betweenCells);
} // namespace SimpleGridParser

} // namespace Ox
