/*
 * Splits short texts into key/value pairs or rows of cells. Both formats call `cut` twice, first
 * between items or rows and then within each one, and trim after the second cut. No state is kept
 * between calls, and the results own their text.
 */
#include "Ox/table/SimpleParsers.h"

#include "Engine/core/Strings.h"

namespace Ox {

namespace {

/// Cuts at every occurrence of any separator; where several start at one place the first listed wins.
std::vector<std::string> cut(std::string_view text, const Separators& separators, bool keepEmpty) {
    std::vector<std::string> pieces;
    const auto keep = [&](std::string_view piece) {
        if (keepEmpty || !piece.empty()) pieces.emplace_back(piece);
    };
    size_t start = 0;
    for (size_t at = 0; at < text.size();) {
        const auto found = std::ranges::find_if(separators.texts, [&](const std::string& separator) {
            // An empty separator would match at every place without moving `at`, and the loop
            // would never end.
            return !separator.empty() && text.substr(at).starts_with(separator);
        });
        if (found == separators.texts.end()) {
            ++at;
            continue;
        }
        keep(text.substr(start, at - start));
        at += found->size();
        start = at;
    }
    // The rest after the last separator, or the whole text when none occurs; with `keepEmpty`,
    // "a," yields "a" and "".
    keep(text.substr(start));
    return pieces;
}

} // namespace

void SimpleStringKvParser::parse(std::string_view text, const Separators& betweenItems, const Separators& withinItem,
                                 const OnPair& onPair) {
    for (const std::string& item : cut(text, betweenItems, false)) {
        const std::vector<std::string> parts = cut(item, withinItem, false);
        // Empty parts are gone already, so "a:" has one part and is skipped, and of "a:1:2" the 2
        // is ignored.
        if (parts.size() >= 2) onPair(std::string(Engine::trim(parts[0])), std::string(Engine::trim(parts[1])));
    }
}

tsl::ordered_map<std::string, std::string> SimpleStringKvParser::parse(std::string_view text,
                                                                       const Separators& betweenItems,
                                                                       const Separators& withinItem) {
    tsl::ordered_map<std::string, std::string> pairs;
    // A repeated key keeps its first position but takes the last value: "a:1,b:2,a:3" gives a=3,
    // then b=2.
    parse(text, betweenItems, withinItem,
          [&](const std::string& key, const std::string& value) { pairs[key] = value; });
    return pairs;
}

std::vector<std::vector<std::string>> SimpleGridParser::parse(std::string_view text, const Separators& betweenRows,
                                                              const Separators& betweenCells) {
    std::vector<std::vector<std::string>> grid;
    for (const std::string& line : cut(text, betweenRows, false)) {
        // Empty cells stay, since dropping one would shift the later cells a column to the left.
        std::vector<std::string>& row = grid.emplace_back(cut(line, betweenCells, true));
        for (std::string& cell : row) cell = std::string(Engine::trim(cell));
    }
    return grid;
}

} // namespace Ox
