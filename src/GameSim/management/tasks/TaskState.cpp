/*
 * Computes where the player stands on a task line, names the task, measures its progress and pays
 * its reward. States are built on demand from `Player`, `RoleMgr` and the config tables, and each
 * carries its own copy of the task. Receiving does not test completion itself, so callers check
 * the hint or the state first.
 */
#include "GameSim/management/tasks/TaskState.h"

#include <fmt/core.h>

#include <algorithm>

#include "Common/services/Tracking.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/Awards.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

// With 5 tasks, index 4 shows the last one; index 5 shows it too, but with the line completed. The
// line must not be empty, or `at` throws.
TaskState stateOf(const std::vector<CfgTask>& line, int index) {
    TaskState state;
    // Settled before the index is pulled back, since afterwards the index would lie inside the
    // line and the flag could not become true.
    state.isLineCompleted = index >= std::ssize(line);
    if (state.isLineCompleted) index = static_cast<int>(line.size()) - 1;
    state.cfgTask = line.at(static_cast<size_t>(index));
    state.name = TaskState::getName(state.cfgTask);
    state.currentProgress = TaskState::getTaskCurrentProgress(state.cfgTask);
    // Still worked out for a completed line, against its last task, so this flag alone does not
    // mean that a reward is waiting.
    state.isTaskCompleted = state.currentProgress >= state.cfgTask.n;
    return state;
}

// Uses `find` rather than `[]`, so that asking about an untouched line does not add an entry to
// the player's data.
int achievementIndex(TaskType type) {
    const auto& achievement = Player::ins().task.achievement;
    const auto found = achievement.find(type);
    return found == achievement.end() ? 0 : found->second;
}

int ownedGrades() {
    int count = 0;
    for (const auto& [id, item] : Player::ins().build) count += static_cast<int>(item.owned.size());
    return count;
}

bool ownsArticle(const std::string& locationId, const std::string& articleId) {
    const auto built = Player::ins().build.find(locationId);
    const auto cfg = CfgBuild::data.find(locationId);
    if (built == Player::ins().build.end() || cfg == CfgBuild::data.end()) return false;
    // Owned grades are positions in the location's grade list, and one that lists the article is
    // enough. The range check skips a number that the table lacks: with 3 grades, an owned 3 is
    // ignored.
    return std::ranges::any_of(built->second.owned, [&](int grade) {
        return grade >= 0 && grade < std::ssize(cfg->second.grade) && cfg->second.grade[grade].lists(articleId);
    });
}

// Counts roles present in `RoleMgr` at this moment, not the hired list in `Player`.
int liveStaff() {
    return static_cast<int>(std::ranges::count_if(RoleMgr::ins().all, [](const Ref<Role>& role) {
        const AiType type = role->data.ai.type;
        return type == AiType::Chef || type == AiType::Waiter || type == AiType::Cleaner;
    }));
}

// `grade` counts from 1 and the stored grade from 0, so asking for 2 accepts a stored 1 or higher.
// Table rows without a role id are passed over.
int staffAtGrade(int grade) {
    const auto& employee = Player::ins().employee;
    return static_cast<int>(std::ranges::count_if(CfgEmployee::data, [&](const CfgEmployee::Item& item) {
        const auto hired = employee.find(item.roleId);
        return !item.roleId.empty() && hired != employee.end() && hired->second >= grade - 1;
    }));
}

int flag(bool var) { return var ? 1 : 0; }

std::string padded(int index) { return fmt::format("{:04}", index); }

void grant(const CfgTask& task) {
    for (const Award& award : task.award) GetAward::exe(award.awardType, award.n, award.str);
}

} // namespace

TaskState TaskState::getMain() { return stateOf(CfgTaskMain::data, Player::ins().task.main); }

TaskState TaskState::getAchievement(TaskType type) {
    return stateOf(CfgTaskAchievementMgr::data.at(type), achievementIndex(type));
}

// `val` and `val2` fill the places in the sentence. For `ArticleGet` they are the article from
// `str2` and the place from `str`, the reverse of the order in which the task holds them.
std::string TaskState::getName(const CfgTask& cfgTask) {
    const std::string key = "TaskName#" + std::string(nameOf(cfgTask.type));
    switch (cfgTask.type) {
    // Inside a sentence things are called as a sentence needs them ("a little round table", "at table one"), which in
    // Chinese is their own name.
    case TaskType::ArticleGet:
        return Ox::StringTable::get(key, {{"val", Ox::StringTable::get("TaskArticle#" + cfgTask.str2)},
                                          {"val2", Ox::StringTable::get("TaskPlace#" + cfgTask.str)}});
    case TaskType::FoodGet:
        return Ox::StringTable::get(key, {{"val", Ox::StringTable::get("TaskDish#" + cfgTask.str)}});
    case TaskType::EmployeeGrade: return Ox::StringTable::get(key, {{"val", cfgTask.n}, {"val2", cfgTask.n2}});
    case TaskType::EmployeeGet: return Ox::StringTable::get(key, {{"val", RoleStringHelper::getName(cfgTask.str)}});
    default: return Ox::StringTable::get(key, {{"val", cfgTask.n}});
    }
}

// `record` is cleared with each main reward and `recordTotal` is not, which separates the plain
// kinds from the "Total" ones.
int TaskState::getTaskCurrentProgress(const CfgTask& cfgTask) {
    const Player& player = Player::ins();
    switch (cfgTask.type) {
    case TaskType::None: return 0;
    case TaskType::ArticleTotal: return ownedGrades();
    case TaskType::ArticleGet: return flag(ownsArticle(cfgTask.str, cfgTask.str2));
    case TaskType::FoodTotal: return static_cast<int>(player.food.size());
    case TaskType::FoodGet: return flag(player.food.contains(cfgTask.str));
    case TaskType::ReceivingCustomerTotal: return player.recordTotal.receivingCustomer;
    case TaskType::ReceivingCustomer: return player.record.receivingCustomer;
    case TaskType::AttractCustomerTotal: return player.recordTotal.attractCustomer;
    case TaskType::AttractCustomer: return player.record.attractCustomer;
    case TaskType::DisposeRubbishTotal: return player.recordTotal.rubbish;
    case TaskType::DisposeRubbish: return player.record.rubbish;
    case TaskType::EmployeeTotal: return liveStaff();
    case TaskType::EmployeeGrade: return staffAtGrade(cfgTask.n2);
    case TaskType::EmployeeGet: return flag(player.employee.contains(cfgTask.str));
    }
    return 0;
}

bool TaskHint::testMain() {
    const TaskState state = TaskState::getMain();
    return !state.isLineCompleted && state.isTaskCompleted;
}

bool TaskHint::testAchievement() {
    for (const auto& [type, line] : CfgTaskAchievementMgr::data) {
        const TaskState state = TaskState::getAchievement(type);
        if (!state.isLineCompleted && state.isTaskCompleted) return true;
    }
    return false;
}

bool TaskHint::test() { return testMain() || testAchievement(); }

CfgTask TaskReceive::main() {
    Player& player = Player::ins();
    // Copied before the index moves; asked afterwards, `getMain` would give the next task and its
    // awards would be paid instead.
    CfgTask task = TaskState::getMain().cfgTask;
    Common::Tracking::ins().ev("Sim_Logic", "TaskMainComplete", padded(player.task.main));
    ++player.task.main;
    // Cleared before the save, so that the stored counters start from zero together with the new
    // index.
    player.record = {};
    PlayerPersist::save();
    grant(task);
    return task;
}

CfgTask TaskReceive::achievement(TaskType type) {
    CfgTask task = TaskState::getAchievement(type).cfgTask;
    // The old index goes into the event and the next one into the player's data: a line's first
    // reward is reported as 0000 and stored as 1. The main line's counters are not touched.
    const int previous = achievementIndex(type);
    Player::ins().task.achievement[type] = previous + 1;
    Common::Tracking::ins().ev("Sim_Logic", "TaskAchievementComplete",
                               fmt::format("{}_{}", nameOf(type), padded(previous)));
    PlayerPersist::save();
    grant(task);
    return task;
}

} // namespace GameSim
