#include "GameSim/management/state/NumericalHelper.h"

#include "Common/account/Account.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/ui/UiMain.h"

namespace GameSim::NumericalHelper {
namespace {

void set(int& balance, int amount) {
    balance = amount;
    Common::AccountPersist::save();
    UiBorder& hud = UiMain::ins().border;
    if (hud.money.root) hud.money.refresh();
    if (hud.money2.root) hud.money2.refresh();
}

bool spend(int& balance, int n) {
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
