/*
 * Brings the sign-in bubble in line with the calendar each time it is called, removing it once
 * today is signed or seven days are counted. Otherwise it adds one if none is standing and the
 * desk exists.
 */
#include "GameSim/management/progress/SignSys.h"

#include "Common/account/Sign.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/ArticleBubbles.h"
#include "GameSim/ui/bubbles/Bubble.h"
#include "GameSim/ui/rewards/UiSign.h"

namespace GameSim::SignSys {

void checkBubble() {
    constexpr int DaysWithBubble = 7;
    constexpr Vec2 OverDesk{0, 100};
    constexpr auto BubbleName = "UiSign";

    const auto& calendar = Common::Sign::ins();
    NodeRef standing = UiMain::ins->bubble->tryFind(BubbleName);
    if (calendar.count >= DaysWithBubble || calendar.isSignToday()) {
        if (standing) standing->detachAndDestroy();
        return;
    }
    Ref<Article> desk = ArticleMgr::findByPrefix("CashierDesk");
    if (standing || !desk) return;
    Ref<ButtonBubble> bubble = UiTipSign::createAndShow();
    // The next call finds the bubble by this name, which prevents a second one.
    bubble->root->name = BubbleName;
    bubble->placeOver(desk, OverDesk);
    bubble->btn->onClick.add(UiSign::createAndShow);
}

} // namespace GameSim::SignSys
