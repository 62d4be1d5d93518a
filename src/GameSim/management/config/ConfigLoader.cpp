/*
 * Reads the workbooks under "config/game_sim/" and turns their rows into the global tables that
 * the game looks things up in. `loadTable` runs the loaders one after another, and each writes
 * straight into its own table. Several of them append to lists, so a second run would double their
 * rows; the flag in `loadTable` rules that out. Where a workbook has a main sheet and a sheet of
 * grades, the main sheet is read first and the order of the grade rows decides each grade's index.
 * Depending on the column, a bad cell either falls back to a default or ends the load with an
 * exception.
 */
#include "GameSim/management/config/ConfigLoader.h"

#include <fmt/core.h>

#include <utility>

#include "GameSim/management/config/ArticleType.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/CfgNarrate.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/tasks/CfgTask.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/world/litter/Rubbish.h"
#include "Ox/table/Record.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/table/Workbook.h"

namespace GameSim {
namespace {

using Ox::Record;

Ox::Workbook workbook(const std::string& name) { return Ox::Workbook::load("config/game_sim/" + name + ".xml"); }

/// For the columns in which an empty or malformed cell counts as 0.
int optionalInt(const Record& row, std::string_view column) { return tryParseInt(row.text(column, "")).value_or(0); }

template <class Item>
void addUnique(tsl::ordered_map<std::string, Item>& table, const Record& row, const Item& item) {
    // `emplace` leaves an existing entry as it is and returns false, so a repeated id is reported
    // against its row instead of silently replacing the first one.
    if (!table.emplace(item.id, item).second) row.fail("id", "\"" + item.id + "\" is used twice");
}

// Demands at least `count` numbers, so callers may index up to `count` - 1 without a check of
// their own. Extra numbers are kept: "1,2,3" with a `count` of 2 returns all three.
std::vector<int> parseInts(const std::string& text, size_t count) {
    std::vector<int> numbers;
    for (const std::string& piece : splitNonEmpty(text, ",")) numbers.push_back(parseInt(piece));
    if (numbers.size() < count) throw ParseError(fmt::format("\"{}\" needs {} numbers", text, count));
    return numbers;
}

// `at` makes a missing component throw instead of reading past the end; pieces after the third are
// ignored.
Vec3 parseVec3(const std::string& text) {
    auto pieces = splitNonEmpty(text, ",");
    return {parseFloat(pieces.at(0)), parseFloat(pieces.at(1)), parseFloat(pieces.at(2))};
}

} // namespace

void CfgNarrateLoader::exe() {
    // Rows and columns count from 0: data begins at the fourth row, and the id stands in the
    // second column.
    constexpr size_t FirstRow = 3, IdColumn = 1, CommandColumn = 3, ParamsColumn = 4;
    Ox::Workbook book = workbook("narrate");
    const Ox::Grid& rows = book.grid("Main");
    for (size_t i = FirstRow; i < rows.size(); ++i) {
        const std::string& id = rows[i].at(IdColumn);
        // Rows without an id are skipped before their other cells are touched. `[]` creates a
        // script at its first row and later rows are appended, so the rows of one script need not
        // be adjacent.
        if (!id.empty()) CfgNarrate::ins().data[id].push_back({rows[i].at(CommandColumn), rows[i].at(ParamsColumn)});
    }
}

void CfgArticleLoader::exe() {
    for (const auto& [id, row] : workbook("article").map("Main")) {
        // A blank `SeatPos` becomes the zero vector, whereas `TileScope` is parsed for every row.
        // The row itself is kept as well, so columns without a field of their own stay reachable.
        CfgArticle::ins().data[id] = {
            .id = id,
            .presentaionId = row.text("Presentaion"),
            .tileScope = row.parse("TileScope", CfgArticleLoader::tileScop),
            .orientation = row.integer("Orientation", 0),
            .seatPos = row.filled("SeatPos") ? row.parse("SeatPos", parseVec3) : Vec3(0),
            .orgin = row,
        };
    }
}

void CfgRoleLoader::exe() {
    // Held in a variable because the roles and their grades are two sheets of the same workbook.
    const Ox::Workbook book = workbook("role");
    CfgRole::data = book.map("Main");
    CfgRoleGradeLoader::exe(book);
}

void CfgRoleGradeLoader::exe(const Ox::Workbook& book) {
    for (const Record& row : book.list("Grade")) {
        // `[]` opens an empty list for a new id, so grades are stored even for an id that the role
        // table does not have.
        auto& grades = CfgRoleGrade::data[row.text("id")];
        // The index is the number of grades already stored for this id, taken before the push: a
        // role's first row gets 0 and its third gets 2, wherever they stand in the sheet. Blank
        // costs and conditions count as 0, but a blank time scale counts as 1, which leaves
        // durations unscaled.
        grades.push_back({
            .idx = static_cast<int>(grades.size()),
            .scoreEmployee = row.integer("ScoreEmployee"),
            .costMoney = optionalInt(row, "Cost_Money"),
            .costMoney2 = optionalInt(row, "Cost_Money2"),
            .conditionStoreGrade = optionalInt(row, "Condition_StoreGrade"),
            .roleAttribute =
                {
                    .moveSpeed = static_cast<float>(row.integer("MoveSpeed")),
                    .workDuration = row.integer("WorkDuration"),
                    .restDuration = row.integer("RestDuration"),
                    .makeFoodTimeScale = tryParseFloat(row.text("MakeFoodTimeScale", "")).value_or(1.0f),
                },
        });
    }
}

void CfgFoodLoader::exe() {
    Ox::Workbook book = workbook("food");
    for (const auto& [id, row] : book.map("Main")) {
        // An unknown facility name is not an error; the dish is then tied to no device. The grade
        // list starts empty and is filled from the second sheet below.
        CfgFood::data[id] = {
            .id = id,
            .makingFacility = tryParseEnum<ArticleType>(row.text("MakingFacility")).value_or(ArticleType::None),
            .makingDuration = static_cast<float>(row.integer("MakingDuration")),
        };
    }
    for (const Record& row : book.list("Grade")) {
        // Drops grades of dishes that the main sheet does not list. Without this, the `[]` below
        // would create a dish with an empty id and no facility.
        if (!CfgFood::data.contains(row.text("id"))) continue;
        auto& grades = CfgFood::data[row.text("id")].grade;
        grades.push_back({
            .idx = static_cast<int>(grades.size()),
            .costMoney = row.integer("Cost_Money"),
            .costMoney4 = row.integer("Cost_Money4"),
            .price = row.integer("Price"),
            .scoreFood = row.integer("ScoreFood"),
        });
    }
}

void CfgEmployeeLoader::exe() {
    constexpr size_t BlankEntries = 9;
    // Assignment replaces the whole roster, so this loader does not add up when repeated. Entries
    // that give no method are `Hired`.
    CfgEmployee::data = {
        {"Waiter_Male_001"},
        {"Waiter_Female_001"},
        {"Chef_Male_001"},
        {"Chef_Male_002"},
        {"Cleaner_Female_001", CfgEmployee::Item::Method::Awarded},
        {"Cat_001"},
        {"Cat_002"},
        {"Sales_Female_001"},
        {"Sales_Female_002"},
    };
    // Nine named entries and nine blank ones make 18. The blank ones have an empty `roleId`, so
    // code that walks the roster must test for that before looking up a role.
    CfgEmployee::data.resize(CfgEmployee::data.size() + BlankEntries);
}

void CfgCustomerUnlockLoader::exe() {
    for (const Record& row : workbook("customer_unlock").list("Main")) {
        // Rows are kept in sheet order and without a key, so one role may have several. The
        // `Evaluation` column may be absent altogether and then counts as 0.
        CfgCustomerUnlock::data.push_back({
            .roleId = row.text("RoleId"),
            .foodId = row.text("FoodId"),
            .articleId = row.text("ArticleId"),
            .employeeId = row.text("EmployeeId"),
            .evaluation = row.hasColumn("Evaluation") ? row.integer("Evaluation") : 0,
        });
    }
}

void CfgBuildLoader::exe() {
    Ox::Workbook book = workbook("build");
    for (const auto& [id, row] : book.map("Main")) {
        // Unreadable layer and alignment names fall back to the same values that `CfgBuildItem`
        // has as defaults.
        CfgBuild::data[id] = {
            .layer = tryParseEnum<PlaceLayer>(row.text("PlaceLayer")).value_or(PlaceLayer::Floor_1),
            .alignmentType = tryParseEnum<AlignmentType>(row.text("AlignmentType")).value_or(AlignmentType::TileCenter),
            .appearAnim = row.text("AppearAnim"),
        };
    }
    for (const Record& row : book.list("Grade")) {
        // Skips grades of unknown locations, which `[]` would otherwise add as entries without a
        // main row.
        if (!CfgBuild::data.contains(row.text("id"))) continue;
        // The order of these rows becomes the index that `CfgBuildLocItem::grade` takes, so moving
        // rows of one location in the sheet renumbers its grades.
        CfgBuild::data[row.text("id")].grade.push_back({
            .articleIds = row.list("ArticleID", ",\n"),
            .conditionStoreGrade = row.integer("Condition_StoreGrade"),
            .costMoney = optionalInt(row, "Cost_Money"),
            .costMoney2 = optionalInt(row, "Cost_Money2"),
            .scoreArticle = row.integer("ScoreArticle"),
        });
    }
}

void CfgObstacleLoader::exe() {
    for (const Record& row : workbook("obstacle").list("Main")) {
        // The position is left at zero here; `CfgObstacleLocLoader` sets it from the scene and
        // replaces the article id as well.
        addUnique(CfgObstacle::data, row,
                  {.id = row.text("id"), .articleId = row.text("ArticleId"), .costMoney = row.integer("CostMoney")});
    }
}

void CfgStoreGradeLoader::exe() {
    // The blank entry takes index 0, so the first row of the sheet lands at index 1. For index and
    // grade to agree, the sheet has to list its grades from 1 upwards without gaps.
    CfgStoreGrade::data.emplace_back();
    for (const Record& row : workbook("store_grade").list("Main")) {
        CfgStoreGrade::data.push_back({
            .grade = row.integer("id"),
            .scoreArticle = optionalInt(row, "ScoreArticle"),
            .scoreFood = optionalInt(row, "ScoreFood"),
            .scoreEmployee = optionalInt(row, "ScoreEmployee"),
            .CustomerAttractMax = optionalInt(row, "CustomerAttractMax"),
            .CustomerAttractRecoveryDuration = optionalInt(row, "CustomerAttractRecoveryDuration"),
        });
    }
}

void CfgAutoIncomeLoader::exe() {
    for (const Record& row : workbook("auto_income").list("Main")) {
        addUnique(CfgAutoIncome::data, row,
                  {.id = row.text("id"), .moneyPerMin = row.integer("MoneyPerMin"), .max = row.integer("Max")});
    }
}

/// Single values, a key in the second column and its value in the third, below the two rows of column names.
void CfgGeneralLoader::exe() {
    constexpr size_t FirstRow = 4, KeyColumn = 1, ValueColumn = 2;
    Ox::Workbook book = workbook("general");
    const Ox::Grid& rows = book.grid("Main");
    for (size_t i = FirstRow; i < rows.size(); ++i) {
        // Reports rows counted from 1: the first data row, index 4, is named as row 5.
        const auto fail = [&](std::string_view why) {
            throw Ox::TableError(fmt::format("{}, row {}: {}", book.where("Main"), i + 1, why));
        };
        // Must come before the two lines below, which index the row without a bounds check.
        if (rows[i].size() <= ValueColumn) fail("a key and its value need three columns");
        const std::string& key = rows[i][KeyColumn];
        const std::string& value = rows[i][ValueColumn];
        // Keys that match no branch are ignored, and of a repeated key the last value stays. Parse
        // errors are caught here only to be thrown again with the row and the key in the message.
        try {
            if (key == "RubbishMax") {
                RubbishSys::max = parseInt(value);
            } else if (key == "RubbishGenInterval") {
                const std::vector<int> range = parseInts(value, 2);
                RubbishSys::interval = {range[0], range[1]};
            } else if (key == "MtLevelMax") {
                UiBubbleMatchThree::levelMax = parseInt(value);
            }
        } catch (const ParseError& error) {
            fail(fmt::format("{}: {}", key, error.what()));
        }
    }
}

std::vector<Vec2i> CfgArticleLoader::tileScop(const std::string& cell) {
    std::vector<Vec2i> tiles;
    // Each line adds its tiles to the same list. Other shape names add nothing, and a tile covered
    // by two shapes appears twice.
    Ox::SimpleStringKvParser::parse(cell, "\n", ":", [&](const std::string& shape, const std::string& value) {
        if (shape == "Rect") {
            // The numbers are x, y, width and height. "-1,0,2,2" gives (-1,0), (0,0), (-1,1),
            // (0,1), row by row; a width or height of 0 gives no tiles.
            std::vector<int> rect = parseInts(value, 4);
            for (int j = 0; j < rect[3]; ++j)
                for (int i = 0; i < rect[2]; ++i) tiles.emplace_back(rect[0] + i, rect[1] + j);
        } else if (shape == "Point") {
            for (const std::string& pair : splitNonEmpty(value, "|")) {
                std::vector<int> point = parseInts(pair, 2);
                tiles.emplace_back(point[0], point[1]);
            }
        }
    });
    return tiles;
}

void ConfigLoader::loadTable() {
    // Set first: a table that fails stays failed for the process, rather than being half loaded again.
    if (std::exchange(flag, true)) return;
    // Nothing is caught here, so the first loader that throws also keeps those after it from
    // running.
    CfgNarrateLoader::exe();
    CfgArticleLoader::exe();
    CfgRoleLoader::exe();
    CfgFoodLoader::exe();
    CfgEmployeeLoader::exe();
    CfgTaskAchievementLoader::exe();
    CfgTaskMainLoader::exe();
    CfgCustomerUnlockLoader::exe();
    CfgBuildLoader::exe();
    CfgObstacleLoader::exe();
    CfgGeneralLoader::exe();
    CfgStoreGradeLoader::exe();
    CfgAutoIncomeLoader::exe();
}

} // namespace GameSim
