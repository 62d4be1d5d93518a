/*
 * Reads typed values out of one row's cells and throws a `TableError` naming the row and column
 * when a cell cannot serve. Every lookup goes through `findCell`. The getters without a fallback
 * build on `text`, while the fallback overloads ask `filled` first, so a fallback covers a missing
 * or blank cell but not a malformed one.
 */
#include "Ox/table/Record.h"

#include <fmt/core.h>

#include "Engine/core/Strings.h"

namespace Ox {

const std::string* Record::findCell(std::string_view column) const {
    // A linear search in column order, so of two cells with the same name the first is found.
    const auto found = std::ranges::find(allCells, column, &Cells::value_type::first);
    return found == allCells.end() ? nullptr : &found->second;
}

bool Record::filled(std::string_view column) const {
    const std::string* cell = findCell(column);
    return cell && !Engine::trim(*cell).empty();
}

const std::string& Record::text(std::string_view column) const {
    const std::string* cell = findCell(column);
    if (!cell) fail(column, "there is no such column");
    return *cell;
}

std::string Record::text(std::string_view column, std::string_view fallback) const {
    return filled(column) ? text(column) : std::string(fallback);
}

int Record::integer(std::string_view column) const { return parse(column, Engine::parseInt); }
int Record::integer(std::string_view column, int fallback) const { return filled(column) ? integer(column) : fallback; }

float Record::number(std::string_view column) const { return parse(column, Engine::parseFloat); }
float Record::number(std::string_view column, float fallback) const {
    return filled(column) ? number(column) : fallback;
}

bool Record::flag(std::string_view column) const {
    return parse(column, [](std::string_view cell) {
        const std::string_view bare = Engine::trim(cell);
        // Both digits are settled here and `parseBool` gets the other spellings; what it throws
        // gains its place in `parse`.
        if (bare == "1") return true;
        if (bare == "0") return false;
        return Engine::parseBool(bare);
    });
}
bool Record::flag(std::string_view column, bool fallback) const { return filled(column) ? flag(column) : fallback; }

std::vector<std::string> Record::list(std::string_view column, std::string_view separators) const {
    std::vector<std::string> pieces;
    // A piece of blanks survives the split and is dropped after trimming: "1, ,2" gives "1" and
    // "2".
    for (const std::string& piece : Engine::splitNonEmpty(text(column), separators))
        if (const std::string_view bare = Engine::trim(piece); !bare.empty()) pieces.emplace_back(bare);
    return pieces;
}

std::vector<int> Record::integers(std::string_view column, std::string_view separators) const {
    std::vector<int> numbers;
    try {
        // For a missing column `list` throws a `TableError` that already names the place; the
        // catch below takes parse errors alone, so the place is not added twice.
        for (const std::string& piece : list(column, separators)) numbers.push_back(Engine::parseInt(piece));
    } catch (const Engine::ParseError& e) {
        fail(column, e.what());
    }
    return numbers;
}

void Record::fail(std::string_view column, std::string_view problem) const {
    throw TableError(fmt::format("{}, column \"{}\": {}", origin, column, problem));
}

} // namespace Ox
