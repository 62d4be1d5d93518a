/*
 * Installs the offer as `UiMuscle::offer` and credits the stamina only in the video's callback,
 * not at the click on OK.
 */
#include "Common/ui/MuscleAd.h"

#include "Common/account/Account.h"
#include "Common/services/Ad.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/UiMuscle.h"
#include "Common/ui/UiTextTip.h"
#include "Ox/text/StringTable.h"

namespace Common {

void MuscleAd::install() { UiMuscle::offer = exe; }

void MuscleAd::exe() {
    const Engine::Ref<UiDialog> box = UiDialog::createAndShow(Ox::StringTable::get("Ui#Game_Muscle_001"));
    box->btnOK->onClick.add([] {
        // Neither callback captures the box, so it may be closed while the video runs.
        Ad::ins().showVideo([] {
            Account::ins().muscle.current += Reward;
            AccountPersist::save();
            UiTextTip::createAndShow(Ox::StringTable::get("Ui#Game_Muscle_002"), TipSeconds, TipDockBottom);
        });
    });
}

} // namespace Common
