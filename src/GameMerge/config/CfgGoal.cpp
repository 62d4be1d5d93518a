/*
 * Turns the goal table into `CfgGoal::data`, one entry for each row with a filled "Goal" cell. A
 * malformed goal throws, while a bad reward falls back to the default.
 */
#include "GameMerge/config/CfgGoal.h"

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Ox/table/Workbook.h"

namespace GameMerge {

// "cup=2, jam=1" gives cup 2 and jam 1, with the blanks around an id trimmed off.
tsl::ordered_map<std::string, int> CfgGoalLoader::parse(std::string_view str) {
    tsl::ordered_map<std::string, int> counts;
    for (const std::string& item : Engine::splitNonEmpty(str, ",")) {
        // A part of blanks alone, such as after a trailing comma, names nothing.
        if (Engine::trim(item).empty()) continue;
        const std::vector<std::string> parts = Engine::split(item, '=');
        if (parts.size() < 2) throw Ox::TableError(fmt::format("\"{}\" is no id=count", Engine::trim(item)));
        const std::string id(Engine::trim(parts[0]));
        // `emplace` leaves the first count in place and reports false for a repeated id.
        if (!counts.emplace(id, Engine::parseInt(parts[1])).second) {
            Engine::Log::error("食物表配置出错：{}", id);
            throw Ox::TableError(fmt::format("the goal names \"{}\" twice", id));
        }
    }
    return counts;
}

void CfgGoalLoader::exe() {
    CfgGoal::data.clear();
    const Ox::RecordList rows = Ox::Workbook::load(CfgGoal::Path).list("Main");
    for (size_t position = 0; position < rows.size(); ++position) {
        const Ox::Record& row = rows[position];
        // A skipped row still uses up its position: with row 1 blank, the ids run "0", "2".
        if (!row.filled("Goal")) continue;
        CfgGoal::Item& goal = CfgGoal::data.emplace_back();
        goal.id = std::to_string(position);
        goal.entity = row.parse("Goal", parse);
        goal.money4 = Engine::tryParseInt(row.text("Money4", "")).value_or(CfgGoal::DefaultMoney4);
    }
}

} // namespace GameMerge
