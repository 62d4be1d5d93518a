// Where the player stands on a task line, and whether a reward is waiting.
#pragma once

#include <string>

#include "GameSim/management/tasks/CfgTask.h"

namespace GameSim {

struct TaskState {
    /// The shown task of the main line; past the end of the line, its last task.
    static TaskState getMain();
    static TaskState getAchievement(TaskType type);
    static std::string getName(const CfgTask& cfgTask);
    static int getTaskCurrentProgress(const CfgTask& cfgTask);

    bool isLineCompleted = false;
    CfgTask cfgTask;
    std::string name;
    int currentProgress = 0;
    bool isTaskCompleted = false;
};

namespace TaskHint {
/// A main task's reward is waiting.
bool testMain();
/// Some achievement line has a reward waiting.
bool testAchievement();
bool test();
} // namespace TaskHint

/// Taking a task's reward, as the task panel asks once the task is complete.
namespace TaskReceive {
/// Moves the main line on, starts the plain counters again and grants the task's awards. Returns the task received.
CfgTask main();
/// Moves the line of `type` on by one step and grants that step's awards. Returns the step received.
CfgTask achievement(TaskType type);
} // namespace TaskReceive

} // namespace GameSim
