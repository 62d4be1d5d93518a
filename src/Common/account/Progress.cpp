/*
 * Turns the stars of won levels into one text and back, so that `parse` restores the map
 * `toString` was given.
 */
#include "Common/account/Progress.h"

#include <fmt/core.h>

#include "Engine/core/Strings.h"

namespace Common::LinearPassResultSerialize {

std::string toString(const std::map<int, GameProgress::PassResult>& passResults) {
    std::string text;
    // Levels 1 and 2 with 3 and 2 stars give "1,3|2,2|".
    for (const auto& [level, result] : passResults) text += fmt::format("{},{}|", level, result.star);
    return text;
}

void parse(std::string_view text, std::map<int, GameProgress::PassResult>& passResults) {
    // Emptied before reading, so a throw midway leaves only the entries read up to then.
    passResults.clear();
    for (const std::string& entry : Engine::splitNonEmpty(text, "|")) {
        const std::vector<std::string> fields = Engine::split(entry, ',');
        if (fields.size() < 2) throw Engine::ParseError(fmt::format("\"{}\" is no level and stars", entry));
        passResults[Engine::parseInt(fields[0])] = {Engine::parseInt(fields[1])};
    }
}

} // namespace Common::LinearPassResultSerialize
