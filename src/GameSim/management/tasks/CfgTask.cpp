/*
 * Reads the task tables into the global task lists. Each row goes through one parser, whose
 * reading of "Val" depends on the task kind, and the two loaders then keep the result as one
 * ordered line or grouped by kind.
 */
#include "GameSim/management/tasks/CfgTask.h"

#include "Engine/core/Strings.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/tasks/Awards.h"
#include "Ox/table/Workbook.h"

namespace GameSim {
namespace {

constexpr const char* PartSeparators = ",\n";

std::optional<std::string> optionalColumn(const Ox::Record& kv, std::string_view column) {
    // A missing column gives none, a blank cell in a present one an empty string.
    if (!kv.hasColumn(column)) return std::nullopt;
    return kv.text(column, "");
}

std::vector<CfgTask> loadLine(const std::string& name) {
    std::vector<CfgTask> line;
    for (const Ox::Record& row : Ox::Workbook::load("config/game_sim/" + name + ".xml").list("Main"))
        if (std::optional<CfgTask> task = TaskParser::parse(row)) line.push_back(std::move(*task));
    return line;
}

} // namespace

std::optional<CfgTask> TaskParser::parse(const Ox::Record& kv) {
    const std::optional<TaskType> type = tryParseEnum<TaskType>(kv.text("Type", ""));
    if (!type) return std::nullopt;
    CfgTask task{.type = *type};
    const std::string val = kv.text("Val", "");
    const std::vector<std::string> parts = Engine::splitNonEmpty(val, PartSeparators);
    // A part that is not there reads as empty text, which the number parsing below turns into 0.
    const auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    switch (*type) {
    case TaskType::ArticleGet:
        task.str = part(0);
        task.str2 = part(1);
        task.n = 1;
        break;
    case TaskType::FoodGet:
    case TaskType::EmployeeGet:
        // Kept whole, so a comma stays part of the text.
        task.str = val;
        task.n = 1;
        break;
    case TaskType::EmployeeGrade:
        // "3,2" asks for 3 at grade 2; "3" alone leaves the grade at 0.
        task.n = Engine::tryParseInt(part(0)).value_or(0);
        task.n2 = Engine::tryParseInt(part(1)).value_or(0);
        break;
    default: task.n = Engine::tryParseInt(val).value_or(0);
    }
    task.award = AwardParser::parseList(kv.text("Award", ""));
    task.plotId = optionalColumn(kv, "PlotId");
    task.guide = optionalColumn(kv, "Guide");
    return task;
}

void CfgTaskAchievementLoader::exe() {
    // The steps are appended below, so a second load would double them without this.
    CfgTaskAchievementMgr::data.clear();
    for (CfgTask& task : loadLine("task_achievement"))
        CfgTaskAchievementMgr::data[task.type].push_back(std::move(task));
}

void CfgTaskMainLoader::exe() { CfgTaskMain::data = loadLine("task_main"); }

} // namespace GameSim
