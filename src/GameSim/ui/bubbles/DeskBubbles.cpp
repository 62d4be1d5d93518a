#include "GameSim/ui/bubbles/DeskBubbles.h"

#include "Common/account/Sign.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/management/progress/AutoIncome.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/boost/UiBoosts.h"
#include "GameSim/ui/sign/UiSign.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim {
namespace {

constexpr Vec2 OverWelcomeDesk{0, 120};
constexpr Vec2 OverCashierDesk{0, 100};
constexpr const char* CashierDeskPrefix = "CashierDesk";

void openSign() {
    const Ref<UiSign> sign = UiSign::create();
    sign->root->setParent(UiMain::ins().root, Keep::Local);
    sign->show();
}

} // namespace

void AutoIncomeSys::start(const Article& article) {
    AutoIncomeLogic::init();
    AutoIncomeLogic::update();
    createTipUi(article);
    updateTipUi();
    tween.kill();
    tween = every({}, RefreshSeconds, updateTipUi);
    every(WorldNode::ins().root, RowSeconds, AutoIncomeLogic::update);
}

void AutoIncomeSys::createTipUi(const Article& article) {
    if (ui) return;
    ui = UiTipAutoIncome::create();
    BubbleLayer::add(ui->root);
    BubbleLayer::placeOver(ui->root, article, OverWelcomeDesk, true);
    ui->root->setActive(false);
    ui->btn->onClick.add([] { UiAutoIncomeReceive::createAndShow()->refresh(); });
}

void AutoIncomeSys::updateTipUi() {
    if (!ui) return;
    const int income = AutoIncomeLogic::getIncome();
    if (income <= 0)
        ui->root->setActive(false);
    else
        ui->showIncome(income);
}

void AutoIncomeSys::clear() { ui = {}; }

void SignSys::checkBubble() {
    const Common::Sign& sign = Common::Sign::ins();
    const NodeRef layer = UiMain::ins().bubble;
    // A video watched for the sign-in may end after the player has left the restaurant: no bubble to put up then.
    if (!layer) return;
    const NodeRef standing = layer->tryFind(BubbleName);
    if (sign.count < Common::Sign::Days && !sign.isSignToday()) {
        if (standing) return;
        for (const Ref<Article>& article : ArticleMgr::data) {
            if (!article->data.id.starts_with(CashierDeskPrefix)) continue;
            ui = UiTipSign::createAndShow();
            ui->root->name = BubbleName;
            BubbleLayer::add(ui->root);
            BubbleLayer::placeOver(ui->root, *article, OverCashierDesk, false);
            ui->btn->onClick.add(openSign);
            return;
        }
        return;
    }
    if (standing && ui) ui->root->destroy();
    ui = {};
}

} // namespace GameSim
