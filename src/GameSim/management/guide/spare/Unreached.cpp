// Tutorial steps that nothing in the game starts: the first dish, the checked starts of the two ways out of the
// restaurant, and the old name of the lottery tutorial.
#include "GameSim/management/guide/Guides.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/guide/ClickUiFlow.h"

namespace GameSim {

void GuideFirst::food001(Engine::Action next) {
    ClickUiFlow::ins().exe(
        {"Border/Bottom/btnMenu", "FoodList/sv/Viewport/Content/Item0", "FoodDetail/btnOK", "FoodList/btnClose"},
        std::move(next));
}

void GuideMt::exeCheck() {
    if (!Player::ins().guide.contains(Id)) onClick();
}

void GuideMerge::exeCheck() {
    if (!Player::ins().guide.contains(Id)) onClick();
}

void GuidePatch::exe() { GuideLottery::exe(); }

} // namespace GameSim
