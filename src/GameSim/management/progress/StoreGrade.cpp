/*
 * Adds up separate scores for furniture, dishes and staff from the player's saved state and turns
 * them into a store grade. `update` runs the whole chain, compares the result with the grade of
 * the last update, and on a change adjusts customer attraction before telling the interface. It
 * has to be called after the saved state has changed.
 */
#include "GameSim/management/progress/StoreGrade.h"

#include <fmt/format.h>

#include <algorithm>

#include "Common/services/Tracking.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"

namespace GameSim {
namespace {

/// The sum of `score` over the grades 0 to `grade` of a list; grades beyond the list add nothing.
template <class Grade>
int sumUpTo(const std::vector<Grade>& grades, int grade, int Grade::*score) {
    int sum = 0;
    // With scores 5, 10 and 20, grade 1 gives 15 and grade 7 is cut to the last entry, giving 35.
    // A negative grade or an empty list gives 0.
    const int last = std::min(grade, static_cast<int>(grades.size()) - 1);
    for (int i = 0; i <= last; ++i) sum += grades[static_cast<size_t>(i)].*score;
    return sum;
}

} // namespace

int StoreGradeCalc::calcScoreArticle() {
    int sum = 0;
    for (const auto& [id, saved] : Player::ins().build) {
        const auto loc = CfgBuild::data.find(id);
        // Saved locations missing from the table are skipped, as are owned indices outside its
        // grades.
        if (loc == CfgBuild::data.end()) continue;
        const auto& grades = loc->second.grade;
        for (int idx : saved.owned)
            if (idx >= 0 && idx < static_cast<int>(grades.size())) sum += grades[static_cast<size_t>(idx)].scoreArticle;
    }
    return sum;
}

int StoreGradeCalc::calcScoreFood() {
    int sum = 0;
    for (const auto& [id, grade] : Player::ins().food) {
        const auto food = CfgFood::data.find(id);
        if (food != CfgFood::data.end()) sum += sumUpTo(food->second.grade, grade, &CfgFood::GradeItem::scoreFood);
    }
    return sum;
}

int StoreGradeCalc::calcScoreEmployee() {
    int sum = 0;
    for (const auto& [id, grade] : Player::ins().employee) {
        const auto role = CfgRoleGrade::data.find(id);
        if (role != CfgRoleGrade::data.end()) sum += sumUpTo(role->second, grade, &CfgRoleGrade::Item::scoreEmployee);
    }
    return sum;
}

int StoreGradeCalc::exe(int scoreArticle, int scoreFood, int scoreEmployee) {
    int reached = 0;
    for (size_t i = 1; i < CfgStoreGrade::data.size(); ++i) {
        const CfgStoreGrade::Item& row = CfgStoreGrade::data[i];
        // One low score is enough to stop: if row 2 is missed, row 3 is not tried even if its
        // thresholds are met. Row 0 is never tested and is the result when row 1 is missed.
        if (scoreArticle < row.scoreArticle || scoreFood < row.scoreFood || scoreEmployee < row.scoreEmployee) break;
        reached = static_cast<int>(i);
    }
    grade = reached;
    return reached;
}

bool StoreGradeUpdater::update() {
    scoreArticle = StoreGradeCalc::calcScoreArticle();
    scoreFood = StoreGradeCalc::calcScoreFood();
    scoreEmployee = StoreGradeCalc::calcScoreEmployee();
    const int reached = StoreGradeCalc::exe(scoreArticle, scoreFood, scoreEmployee);
    // Sent on every update, before the comparison, so unchanged grades are reported too.
    Common::Tracking::ins().ev("Sim_Logic", "StoreGrade", fmt::format("Current_{}", reached));
    if (reached == grade) return false;
    // The first update of the process only learns the grade the player already had.
    const bool risen = grade >= 0 && reached > grade;
    // Stored before `onChanged` runs, so a listener that reads `grade` sees the new value.
    grade = reached;
    // At grade 0 the attraction keeps its current maximum and period.
    if (reached >= 1) {
        const CfgStoreGrade::Item& row = CfgStoreGrade::data[static_cast<size_t>(reached)];
        CustomerAttract::power.max = row.CustomerAttractMax;
        // A period of 0 would recover without end: the old period stays.
        if (row.CustomerAttractRecoveryDuration > 0)
            CustomerAttract::cycleCtrl.duration = row.CustomerAttractRecoveryDuration;
    }
    // Calling a copy keeps the action alive even if the callback replaces `onChanged`; an unset
    // action is skipped.
    if (const Engine::Action refresh = onChanged) refresh();
    if (risen) Sound::storeGradeUp();
    return true;
}

} // namespace GameSim
