// The task lines: one main line done in order, and a ladder of growing targets for each task kind.
#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <vector>

#include "Common/account/Award.h"
#include "GameSim/management/tasks/TaskType.h"
#include "Ox/table/Record.h"

namespace GameSim {

struct CfgTask {
    TaskType type = TaskType::None;
    /// The target.
    int n = 0;
    /// The grade, counted from 1, that EmployeeGrade asks for.
    int n2 = 0;
    std::string str, str2;
    std::vector<Award> award;
    /// The story played after the reward; absent when the table has no such column.
    std::optional<std::string> plotId;
    /// The feature or tutorial that the reward opens; absent when the table has no such column.
    std::optional<std::string> guide;
};

namespace TaskParser {
/// Nothing when "Type" names no task kind.
std::optional<CfgTask> parse(const Ox::Record& kv);
} // namespace TaskParser

namespace CfgTaskMain {
inline std::vector<CfgTask> data;
} // namespace CfgTaskMain

namespace CfgTaskAchievementMgr {
/// Each kind's steps in table order; the kinds in the order they first appear.
inline tsl::ordered_map<TaskType, std::vector<CfgTask>> data;
} // namespace CfgTaskAchievementMgr

namespace CfgTaskAchievementLoader {
/// "task_achievement" of the restaurant's tables.
void exe();
} // namespace CfgTaskAchievementLoader

namespace CfgTaskMainLoader {
/// "task_main" of the restaurant's tables.
void exe();
} // namespace CfgTaskMainLoader

} // namespace GameSim
