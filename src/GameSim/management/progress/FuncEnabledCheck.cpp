/*
 * Opens a feature once the player's main task index has gone past the task whose `guide` names it.
 * A feature no task names gets -1 and so counts as open. `exe` adds a notice with a button to the
 * task panel.
 */
#include "GameSim/management/progress/FuncEnabledCheck.h"

#include <algorithm>

#include "GameSim/management/articles/Recovery.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/Task.h"
#include "GameSim/ui/Notice.h"
#include "GameSim/ui/tasks/UiTask.h"
#include "Ox/text/StringTable.h"

namespace GameSim::FuncEnabledCheck {
namespace {

/// The index of the main task that unlocks the feature, or -1 when none does.
int unlockingTask(const std::string& id) {
    const auto& line = CfgTaskMain::data;
    auto task = std::ranges::find(line, id, &CfgTask::guide);
    return task == line.end() ? -1 : static_cast<int>(task - line.begin());
}

} // namespace

bool test(const std::string& id) { return unlockingTask(id) < Player::ins().task.main; }

bool exe(const std::string& id) {
    if (test(id)) return true;
    std::string key = "Locked#" + id;
    // A feature's own text is used only if it exists and is not empty; otherwise the general text
    // takes the same index.
    if (!Ox::StringTable::has(key) || Ox::StringTable::get(key).empty()) key = "EnabledByMainTask";
    Notice::offer(Ox::StringTable::format(key, unlockingTask(id)), "Ui#Game2_ViewTasks", UiTask::createAndShow);
    return false;
}

} // namespace GameSim::FuncEnabledCheck
