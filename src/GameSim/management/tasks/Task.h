// The main line of tasks, the achievement lines, and how far the player is with each.
#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <vector>

#include "GameSim/management/tasks/Awards.h"
#include "GameSim/management/tasks/TaskType.h"
#include "Ox/table/Record.h"

namespace GameSim {

struct CfgTask {
    TaskType type = TaskType::None;
    /// The target.
    int n = 0;
    /// The grade that `EmployeeGrade` asks for, counted from 1.
    int n2 = 0;
    /// What a "Get" task asks for: a dish, a role, or a build location with its article in `str2`.
    std::string str, str2;
    std::vector<Award> award;
    /// The story and the tutorial that follow the reward. The tutorial's id also names the feature it unlocks.
    std::string plotId, guide;
};

namespace CfgTaskMain {
inline std::vector<CfgTask> data;
} // namespace CfgTaskMain

namespace CfgTaskAchievementMgr {
inline tsl::ordered_map<TaskType, std::vector<CfgTask>> data;
} // namespace CfgTaskAchievementMgr

namespace TaskParser {
/// Nothing for a row of no known type.
std::optional<CfgTask> parse(const Ox::Record& row);
} // namespace TaskParser

/// A completed line goes on showing its last task.
struct TaskState {
    static TaskState getMain();
    static TaskState getAchievement(TaskType type);
    static std::string getName(const CfgTask& cfgTask);
    static int getTaskCurrentProgress(const CfgTask& cfgTask);

    bool isReceivable() const { return isTaskCompleted && !isLineCompleted; }

    const CfgTask* cfgTask = nullptr;
    std::string name;
    int currentProgress = 0;
    bool isTaskCompleted = false;
    bool isLineCompleted = false;
};

/// Whether a reward is waiting.
namespace TaskHint {
bool testMain();
bool testAchievement();
bool test();
} // namespace TaskHint

/// Each grants the awards of the line's current task and moves the line on. It returns that task, or null when
/// there was nothing to receive.
namespace TaskReceive {
const CfgTask* main();
const CfgTask* achievement(TaskType type);
} // namespace TaskReceive

} // namespace GameSim
