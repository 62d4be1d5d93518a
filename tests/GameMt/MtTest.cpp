/*
 * Sets up a match-three board for tests and translates it from and to text. The constructor
 * unpacks the shipped data into the test's data folder, loads the tables from there and builds an
 * empty map. `lay` then binds cached entities to cells and `drawn` reads the cells back, both
 * going by one table of letters for the special pieces. `writeTable` just replaces a file, so its
 * caller has to load the table again, as `writeEntities` does.
 */
#include "GameMt/MtTest.h"

#include "Engine/core/Strings.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/LockLower.h"
#include "GameMt/rules/config/ConfigLoader.h"
#include "Ox/data/Unzip.h"
#include "assets/tables/Spreadsheet.h"

using namespace GameMt;

MtTest::MtTest() {
    // The order matters: the tables have to be on disk before they are loaded, and the map is
    // built once the configuration is there.
    Ox::ZipHelper::ExtractAll(Ox::StreamingAssetReader::read("PersistentData.zip").value(), data.string());
    ConfigLoader::exe();
    Map::ins().init();
}

void MtTest::writeTable(const std::string& path, const std::string& tsv) const {
    writeData(path, Assets::toSpreadsheet(tsv, path));
}

void MtTest::writeEntities(const std::string& rows) const {
    // The rows must give their values in this column order, separated by tabs.
    writeTable("config/game/entity.xml",
               "[Entity]\n"
               "id\tcanFall\tcanFallBevel\tmatch\tswapRule\tHpMax\tcanBeHurt\tcanBeHurtBySputter\tcanBlockHurt\t"
               "skill\tEffect\tSound\tLoadPath\tcanBePush\thitAnim\tconfig\n" +
                   rows);
    ConfigLoader::entity();
}

namespace {

constexpr std::pair<char, std::string_view> specials[] = {{'H', "BombH"},    {'V', "BombV"},    {'C', "BombCross"},
                                                          {'A', "BombArea"}, {'F', "BombFull"}, {'G', "Gun"},
                                                          {'R', "Rainbow"}};

// An empty result means that the cell gets no piece. For 'a' this names just the red piece; the
// lock over it is added by `lay`.
std::string kindOf(char c) {
    if (c >= '1' && c <= '5') return std::string("Base_") + c;
    if (c == 'a') return "Base_1";
    if (c == 'X') return "Block";
    for (const auto& [letter, kind] : specials)
        if (c == letter) return std::string(kind);
    return {};
}

// Reads less than the cell holds: a coloured piece under any layer is drawn as 'a', whatever its
// colour, and layers over blockers and special pieces don't show. A kind without a letter becomes
// '?'.
char charOf(const Cell& cell) {
    if (!cell.entity) return '.';
    const std::string& kind = cell.entity->kindId;
    if (kind.starts_with("Base_")) return cell.entityLayers.empty() ? kind.back() : 'a';
    if (kind == "Block") return 'X';
    for (const auto& [letter, special] : specials)
        if (kind == special) return letter;
    return '?';
}

} // namespace

void MtTest::lay(std::string_view grid) {
    // Blank lines are dropped, so an empty row has to be written with dots, or the rows above it
    // would slide down.
    const std::vector<std::string> lines = Engine::splitNonEmpty(grid, "\n");
    for (size_t line = 0; line < lines.size(); ++line) {
        // Text runs from the top and rows count from the bottom: of three lines, the first is y =
        // 2 and the last y = 0.
        const int y = static_cast<int>(lines.size() - 1 - line);
        for (int x = 0; x < static_cast<int>(lines[line].size()); ++x) {
            const std::string kind = kindOf(lines[line][x]);
            if (kind.empty()) continue;
            Cell& cell = *MapHelper::getCell(x, y);
            EntityCellRelation::bind(*EntityCache::ins().get(kind), cell);
            if (lines[line][x] == 'a') {
                Entity* lock = EntityCache::ins().get("Lock_001");
                // The layer is linked by hand in both directions, from the cell's list to the lock
                // and from the lock to its cell.
                cell.entityLayers.push_back(lock);
                lock->cell = &cell;
            }
        }
    }
    LockLower::update();
}

std::string MtTest::drawn(int width, int height) {
    std::string text;
    // Each row ends in a line break, the last one included, so cell (x, y) stands at index (height
    // - 1 - y) * (width + 1) + x.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) text += charOf(*MapHelper::getCell(x, y));
        text += '\n';
    }
    return text;
}
