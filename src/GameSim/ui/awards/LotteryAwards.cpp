#include "GameSim/ui/awards/LotteryAwards.h"

#include "Common/ui/UiLottery.h"
#include "GameSim/management/tasks/Awards.h"
#include "GameSim/ui/awards/UiAwardList.h"

namespace GameSim {

void LotteryAwards::install() {
    Common::UiLottery::awardIcon = [](AwardType type) { return AwardIcon::get(type, {}); };
    Common::UiLottery::awardDescription = AwardString::getDescription;
    Common::UiLottery::onAward = [](const Award& award) {
        UiGetAward::createAndShow()->award.refresh({award});
        // The wheel's prizes name no one: a staff prize, were there one, would hire nobody.
        GetAward::exe(award.awardType, award.n);
    };
}

} // namespace GameSim
