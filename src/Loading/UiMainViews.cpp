// The title screen's views that the start-up does not use.
#include "Loading/UiMain.h"

namespace Loading {

void UiMain::showStart() {
    hideAll();
    btnStart->node()->setActive(true);
}

void UiMain::showLogin() { hideAll(); }

} // namespace Loading
