/*
 * Changes the coin and gem balances, with one function that assigns the amount, saves the account
 * and refreshes the HUD. Spending checks the balance first and runs the customer unlock check
 * afterwards; earning does neither.
 */
#include "GameSim/management/state/NumericalHelper.h"

#include <initializer_list>

#include "Common/account/Account.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/ui/UiMain.h"

namespace GameSim::NumericalHelper {
namespace {

// The balance is a reference into the account, so it must be assigned before the account is saved.
void set(int& balance, int amount) {
    balance = amount;
    Common::AccountPersist::save();
    // Outside the restaurant, or before its HUD stands, there is no counter to show it.
    UiBorder& hud = UiMain::ins().border;
    for (Common::UiMoney* counter : std::initializer_list<Common::UiMoney*>{&hud.money, &hud.money2})
        if (counter->val) counter->refresh();
}

bool spend(int& balance, int n) {
    // Spending the exact balance is allowed: 100 out of 100 leaves 0.
    if (balance < n) return false;
    set(balance, balance - n);
    CustomerUnlock::exe(true);
    return true;
}

void earn(int& balance, int n) { set(balance, balance + n); }

} // namespace

bool moneySub(int n) { return spend(Common::Account::ins().money, n); }
bool money2Sub(int n) { return spend(Common::Account::ins().money2, n); }
void moneyAdd(int n) { earn(Common::Account::ins().money, n); }
void money2Add(int n) { earn(Common::Account::ins().money2, n); }
void moneySet(int n) { set(Common::Account::ins().money, n); }

} // namespace GameSim::NumericalHelper
