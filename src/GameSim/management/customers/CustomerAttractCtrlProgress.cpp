/*
 * Keeps at most one persuasion bar per role, held by the role itself: the first show makes it and
 * registers it to follow the role, later ones only refresh its value.
 */
#include "GameSim/management/customers/CustomerAttractCtrlProgress.h"

#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/roles/Role.h"

namespace GameSim::CustomerAttractCtrlProgress {

void show(Role& role) {
    Ref<UiTipCustomerAttractProgress>& bar = role.presentation.customerAttractProgress;
    if (!bar) {
        bar = UiTipCustomerAttractProgress::create();
        bar->root->setParent(UiMain::ins().bubble, Keep::Local);
        UiFollowCtrl::data()[bar->root] = &role;
        UiFollowCtrl::update();
    }
    const Common::CurrentMax& counter = role.data.attracted.value().counter;
    bar->progress.setVal(counter.current, counter.max);
}

void hide(Role& role) {
    Ref<UiTipCustomerAttractProgress>& bar = role.presentation.customerAttractProgress;
    if (!bar) return;
    // The root is the key of the follow entry, so the entry goes before the root does.
    UiFollowCtrl::data().erase(bar->root);
    bar->root->destroy();
    bar = nullptr;
}

} // namespace GameSim::CustomerAttractCtrlProgress
