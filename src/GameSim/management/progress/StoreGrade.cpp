#include "GameSim/management/progress/StoreGrade.h"

#include "Common/services/Tracking.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/UiMain.h"

namespace GameSim {
namespace {

/// Every grade up to the one reached counts.
template <class Grade>
int scoreUpTo(int reached, const std::vector<Grade>& grades, int Grade::*score) {
    int sum = 0;
    for (const Grade& grade : grades)
        if (grade.idx <= reached) sum += grade.*score;
    return sum;
}

void applyToAttraction(const CfgStoreGrade::Item& row) {
    CustomerAttract::power.max = row.CustomerAttractMax;
    if (row.CustomerAttractRecoveryDuration > 0)
        CustomerAttract::cycleCtrl.duration = row.CustomerAttractRecoveryDuration;
}

} // namespace

int StoreGradeCalc::calcScoreArticle() {
    int sum = 0;
    for (const auto& [id, item] : Player::ins().build)
        for (const auto* owned : BuildGradeState::ownedGrades(id)) sum += owned->scoreArticle;
    return sum;
}

int StoreGradeCalc::calcScoreFood() {
    int sum = 0;
    for (const auto& [id, reached] : Player::ins().food)
        if (CfgFood::data.contains(id))
            sum += scoreUpTo(reached, CfgFood::data.at(id).grade, &CfgFood::GradeItem::scoreFood);
    return sum;
}

int StoreGradeCalc::calcScoreEmployee() {
    int sum = 0;
    for (const auto& [id, reached] : Player::ins().employee)
        if (CfgRoleGrade::data.contains(id))
            sum += scoreUpTo(reached, CfgRoleGrade::data.at(id), &CfgRoleGrade::Item::scoreEmployee);
    return sum;
}

int StoreGradeCalc::exe(int scoreArticle, int scoreFood, int scoreEmployee) {
    auto isMet = [&](const CfgStoreGrade::Item& row) {
        return scoreArticle >= row.scoreArticle && scoreFood >= row.scoreFood && scoreEmployee >= row.scoreEmployee;
    };
    grade = 0;
    while (grade + 1 < std::ssize(CfgStoreGrade::data) && isMet(CfgStoreGrade::data[grade + 1])) ++grade;
    return grade;
}

bool StoreGradeUpdater::update() {
    scoreArticle = StoreGradeCalc::calcScoreArticle();
    scoreFood = StoreGradeCalc::calcScoreFood();
    scoreEmployee = StoreGradeCalc::calcScoreEmployee();
    int reached = StoreGradeCalc::exe(scoreArticle, scoreFood, scoreEmployee);
    Common::Tracking::ins().ev("Sim_Logic", "StoreGrade", fmt::format("Current_{}", reached));
    if (reached == grade) return false;

    grade = reached;
    UiMain::ins->border.storeGrade.refresh();
    if (grade > 0) applyToAttraction(CfgStoreGrade::data[grade]);
    CustomerAttract::refreshBubble();
    return true;
}

} // namespace GameSim
