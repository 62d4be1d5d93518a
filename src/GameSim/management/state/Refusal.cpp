/*
 * Compares two prices and a store grade with what the player has and returns the first that falls
 * short.
 */
#include "GameSim/management/state/Refusal.h"

#include "Common/account/Account.h"
#include "GameSim/management/progress/StoreGrade.h"

namespace GameSim {

// Meeting a condition exactly is enough: 500 coins pass a price of 500.
Refusal refusalOf(int costMoney, int costMoney2, int conditionStoreGrade) {
    const auto& account = Common::Account::ins();
    if (account.money < costMoney) return Refusal::Money;
    if (account.money2 < costMoney2) return Refusal::Money2;
    if (StoreGradeCalc::grade < conditionStoreGrade) return Refusal::StoreGrade;
    return Refusal::None;
}

} // namespace GameSim
