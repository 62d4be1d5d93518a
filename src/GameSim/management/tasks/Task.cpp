/*
 * Turns table rows into tasks, works out where the player stands on the main line and the
 * achievement lines, and pays rewards. `Player::task` keeps an index per line, the number of
 * rewards taken so far, and a state is computed afresh from it on each call. Receiving tests that
 * state, moves the index, saves, and then hands out the awards.
 */
#include "GameSim/management/tasks/Task.h"

#include <algorithm>

#include "Common/account/Award.h"
#include "Common/services/Tracking.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

// `index` equals the line's length once the line is done. With 3 tasks, index 1 shows the second,
// while index 3 is pulled back to 2 and marks the line completed. A line needs at least one task:
// for an empty one `last` is -1 and `at` throws. The state points into `line`, so the table must
// stay unchanged meanwhile.
TaskState stateOf(const std::vector<CfgTask>& line, int index) {
    int last = static_cast<int>(line.size()) - 1;
    const CfgTask& task = line.at(static_cast<size_t>(std::min(std::max(index, 0), last)));
    int progress = TaskState::getTaskCurrentProgress(task);
    return {.cfgTask = &task,
            .name = TaskState::getName(task),
            .currentProgress = progress,
            .isTaskCompleted = progress >= task.n,
            .isLineCompleted = index > last};
}

// Counts grades, not places: two locations with 2 and 3 owned grades give 5.
int countOwnedGrades() {
    size_t count = 0;
    for (const auto& [id, item] : Player::ins().build) count += item.owned.size();
    return static_cast<int>(count);
}

/// Cats and salespeople do not count.
int countWorkingStaff() {
    return static_cast<int>(std::ranges::count_if(RoleMgr::ins().all, [](const Ref<Role>& role) {
        AiType type = role->data.ai.type;
        return type == AiType::Chef || type == AiType::Waiter || type == AiType::Cleaner;
    }));
}

// Grades are stored from 0 but asked for from 1, so grade 3 accepts a stored 2 or higher. Hired
// roles that `CfgEmployee` does not list are not counted.
int countStaffOfGrade(int gradeFromOne) {
    const auto& hired = Player::ins().employee;
    return static_cast<int>(std::ranges::count_if(CfgEmployee::data, [&](const CfgEmployee::Item& entry) {
        return hired.contains(entry.roleId) && hired.at(entry.roleId) >= gradeFromOne - 1;
    }));
}

// Callers move the line's index first, so the save already counts the reward as taken when the
// awards are handed out.
void grant(const CfgTask& task) {
    PlayerPersist::save();
    for (const Award& award : task.award) GetAward::exe(award.awardType, award.n, award.str);
}

} // namespace

std::optional<CfgTask> TaskParser::parse(const Ox::Record& row) {
    auto type = tryParseEnum<TaskType>(row.text("Type"));
    if (!type) return std::nullopt;

    // The "Get" kinds keep this target of 1, which matches their progress of 0 or 1.
    CfgTask task{.type = *type,
                 .n = 1,
                 .award = AwardParser::parseList(row.text("Award")),
                 .plotId = row.text("PlotId", ""),
                 .guide = row.text("Guide", "")};
    row.parse("Val", [&](const std::string& val) {
        // For `EmployeeGrade`, "3,2" asks for three staff of grade 2 or higher. Where two parts
        // are needed, `at` throws if one is lacking.
        auto pair = splitNonEmpty(val, ",\n");
        switch (task.type) {
        case TaskType::ArticleGet:
            task.str = pair.at(0);
            task.str2 = pair.at(1);
            break;
        case TaskType::FoodGet:
        case TaskType::EmployeeGet: task.str = val; break;
        case TaskType::EmployeeGrade:
            task.n = parseInt(pair.at(0));
            task.n2 = parseInt(pair.at(1));
            break;
        default: task.n = tryParseInt(val).value_or(0); break;
        }
    });
    return task;
}

TaskState TaskState::getMain() { return stateOf(CfgTaskMain::data, Player::ins().task.main); }

// Throws for a type that has no line in the table. A type missing from the player's map has had no
// reward taken yet and reads as 0.
TaskState TaskState::getAchievement(TaskType type) {
    const auto& reached = Player::ins().task.achievement;
    return stateOf(CfgTaskAchievementMgr::data.at(type), reached.contains(type) ? reached.at(type) : 0);
}

std::string TaskState::getName(const CfgTask& cfgTask) {
    auto named = [&](const auto& val, const auto& val2) {
        return Ox::StringTable::get(fmt::format("TaskName#{}", nameOf(cfgTask.type)), {{"val", val}, {"val2", val2}});
    };
    switch (cfgTask.type) {
    case TaskType::ArticleGet:
        return named(ArticleStringHelper::getName(cfgTask.str2), BuildStringHelper::getBuildLocationName(cfgTask.str));
    case TaskType::FoodGet: return named(FoodStringHelper::getName(cfgTask.str), "");
    case TaskType::EmployeeGet: return named(RoleStringHelper::getName(cfgTask.str), "");
    default: return named(cfgTask.n, cfgTask.n2);
    }
}

// The result is compared with `n`. Yes-or-no kinds return a bool, which becomes 0 or 1.
int TaskState::getTaskCurrentProgress(const CfgTask& cfgTask) {
    const Player& player = Player::ins();
    switch (cfgTask.type) {
    case TaskType::ArticleTotal: return countOwnedGrades();
    case TaskType::ArticleGet: return BuildGradeState::ownsArticle(cfgTask.str, cfgTask.str2);
    case TaskType::FoodTotal: return static_cast<int>(player.food.size());
    case TaskType::FoodGet: return player.food.contains(cfgTask.str);
    case TaskType::ReceivingCustomerTotal: return player.recordTotal.receivingCustomer;
    case TaskType::ReceivingCustomer: return player.record.receivingCustomer;
    case TaskType::AttractCustomerTotal: return player.recordTotal.attractCustomer;
    case TaskType::AttractCustomer: return player.record.attractCustomer;
    case TaskType::DisposeRubbishTotal: return player.recordTotal.rubbish;
    case TaskType::DisposeRubbish: return player.record.rubbish;
    case TaskType::EmployeeTotal: return countWorkingStaff();
    case TaskType::EmployeeGrade: return countStaffOfGrade(cfgTask.n2);
    case TaskType::EmployeeGet: return player.employee.contains(cfgTask.str);
    case TaskType::None: break;
    }
    return 0;
}

bool TaskHint::testMain() { return TaskState::getMain().isReceivable(); }

bool TaskHint::testAchievement() {
    const auto& lines = CfgTaskAchievementMgr::data;
    return std::any_of(lines.begin(), lines.end(),
                       [](const auto& line) { return TaskState::getAchievement(line.first).isReceivable(); });
}

bool TaskHint::test() { return testMain() || testAchievement(); }

const CfgTask* TaskReceive::main() {
    TaskState state = TaskState::getMain();
    if (!state.isReceivable()) return nullptr;
    Player& player = Player::ins();
    Common::Tracking::ins().ev("Sim_Logic", "TaskMainComplete", fmt::format("{:04}", player.task.main));
    ++player.task.main;
    // The plain kinds read `record`, so the next main task counts from zero. This precedes `grant`
    // because that is where the save happens.
    player.record = {};
    grant(*state.cfgTask);
    return state.cfgTask;
}

const CfgTask* TaskReceive::achievement(TaskType type) {
    TaskState state = TaskState::getAchievement(type);
    if (!state.isReceivable()) return nullptr;
    // The postfix step yields the old index: a line's first reward reports 0 and stores 1.
    // `record` stays as it is, since the current main task may be counting with it.
    int received = Player::ins().task.achievement[type]++;
    Common::Tracking::ins().ev("Sim_Logic", "TaskAchievementComplete", fmt::format("{}_{:04}", nameOf(type), received));
    grant(*state.cfgTask);
    return state.cfgTask;
}

} // namespace GameSim
