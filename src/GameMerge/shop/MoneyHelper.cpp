/*
 * Takes gems off the account in one call and saves before the counter on screen is redrawn, so a
 * caller hands over the goods only on true.
 */
#include "GameMerge/shop/MoneyHelper.h"

#include "Common/account/Account.h"
#include "Common/ui/Dialogs.h"
#include "GameMerge/ui/Sound.h"
#include "GameMerge/ui/UiMain.h"
#include "Ox/text/StringTable.h"

namespace GameMerge {

bool MoneyHelper::money3Sub(int n) {
    Common::Account& account = Common::Account::ins();
    // Paying the exact balance passes: 50 out of 50 leaves 0, while 50 out of 30 stops here and
    // reports 20 missing.
    if (account.money3 - n < 0) {
        Sound::refuse();
        const std::string text = Ox::StringTable::get("Money3NotEnough", {{"count", n - account.money3}});
        const Engine::Ref<Common::UiDialog> box = Common::UiDialog::createAndShow(UiMain::ins().root, text);
        // Its OK leads on to the gem counter's own offer of more.
        box->btnOK->onClick.add([] {
            if (UiMain::isUp()) UiMain::ins().money3.btn->click();
        });
        return false;
    }
    account.money3 -= n;
    Common::AccountPersist::save();
    UiMain::ins().money3.refresh();
    return true;
}

} // namespace GameMerge
