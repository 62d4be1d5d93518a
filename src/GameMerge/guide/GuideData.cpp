/*
 * Turns the script into `data`: `load` reads the file and `parse` makes one step of each row,
 * reading only the cells that the step's type needs. A missing file, a missing cell or a cell of
 * fewer than two parts throws.
 */
#include "GameMerge/guide/GuideData.h"

#include <stdexcept>

#include "Engine/core/Strings.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/table/SimpleParsers.h"

namespace GameMerge {
namespace {

// Column 0 is the type, so `index` is also the number of cells needed: a "Merge" row with one cell
// fails at index 2 with "needs 2 coordinates".
const std::string& cellOf(const std::vector<std::string>& row, size_t index) {
    if (index >= row.size())
        throw std::runtime_error(std::string(GuideData::Path) + ": \"" + row.front() + "\" needs " +
                                 std::to_string(index) + " coordinates");
    return row[index];
}

} // namespace

void GuideData::load() {
    const std::optional<std::string> text = Ox::FileStringIO::read(Ox::PathHelper::GetPersistentDataPath() + Path);
    if (!text) throw std::runtime_error(std::string(Path) + " is missing");
    parse(*text);
}

void GuideData::parse(std::string_view text) {
    data.clear();
    for (const std::vector<std::string>& row : Ox::SimpleGridParser::parse(text, "\n", ",")) {
        Item& step = data.emplace_back();
        step.type = row.front();
        if (step.type == "Emitter") {
            step.coord1 = parseVec(cellOf(row, 1));
        } else if (step.type == "Merge") {
            step.coord1 = parseVec(cellOf(row, 1));
            step.coord2 = parseVec(cellOf(row, 2));
        }
    }
}

// "3`5" gives x 3 and y 5. The grid already splits rows at commas, so a script cell needs the
// backtick.
Engine::Vec2i GuideData::parseVec(std::string_view str) {
    const std::vector<std::string> parts = Engine::splitNonEmpty(str, ",`");
    if (parts.size() < 2) throw std::runtime_error(std::string(Path) + ": \"" + std::string(str) + "\" is no cell");
    return {Engine::parseInt(parts[0]), Engine::parseInt(parts[1])};
}

} // namespace GameMerge
