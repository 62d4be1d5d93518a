// A claim from a day's card itself, which the popup's cards do not offer: they only point at its buttons.
#include "Common/account/Account.h"
#include "Common/ui/UiMoney.h"
#include "Home/sign/SignData.h"
#include "Home/sign/UiSign.h"
#include "Home/ui/UiMain.h"

namespace Home {

void UiSign::onClick_Item(int idx) const {
    // As with the buttons, only a claim that goes through is paid.
    if (!SignData::ins().sign()) return;
    SignAccess::save();
    getAward(idx, 1);
    Common::AccountPersist::save();
    refresh();
    Common::UiMoney::refreshShown();
    if (const Common::UiMuscle& muscle = UiMain::ins().border.muscle; muscle.text) muscle.refresh();
}

} // namespace Home
