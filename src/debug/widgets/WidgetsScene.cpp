/*
 * Puts the shared counters, dialogs, speech bubble and tutorial overlays on one canvas and wires a
 * button to each piece. The counters are bound in start(), and the button handlers then change the
 * account singleton and refresh the counters by hand. The tutorial overlays are made on the first
 * press of their button and reused afterwards.
 */
#include "debug/widgets/WidgetsScene.h"

#include <algorithm>

#include "Common/InitCommon.h"
#include "Common/account/Account.h"
#include "Common/effects/MoneyFly.h"
#include "Common/scene/Prefab.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/UiSpeak.h"
#include "Ox/data/Unzip.h"

namespace Bistro::Debug {

using namespace Engine;

namespace {
constexpr int CoinsFlown = 3;
constexpr int CoinValue = 10;
constexpr float CoinSpeed = 900;
} // namespace

// Opened straight from the command line: the counters' and boxes' texts need the shipped string tables and the chosen
// language before the first of them starts.
void WidgetsScene::onAttach() {
    runEveryFrame();
    Ox::UnzipStreamingToPersistent{}.Exe();
    Common::InitCommon::exe();
}

void WidgetsScene::start() {
    // Set before anything else, because the lookups below and the handlers that run later go
    // through it.
    root = node();
    Common::Prefab::ins().init();
    coins.init(root->find("Hud/Coins"));
    muscle.init(root->find("Hud/Muscle"));
    progress.init(root->find("Progress"));
    // The bar is handed plain numbers and is not bound to the account, so the spending button has
    // to pass them again.
    progress.setVal(Common::Account::ins().muscle.current, Common::Account::ins().muscle.max);

    root->find("Buttons/btnDialog")->onClick([] {
        Common::UiDialog::createAndShow("今天的食材已经用完了，明天再来吧。");
    });
    root->find("Buttons/btnConfirm")->onClick([this] {
        Common::UiDialogOKCancel::create(root, "花费 200 金币升级烤箱？");
    });
    root->find("Buttons/btnTip")->onClick([this] {
        const Ref<Common::UIDescription> tip = Common::UIDescription::create();
        tip->root->setParent(root);
        tip->text->setText("炸弹：消除周围一圈的食材。\n在关卡开始前选用。");
    });
    root->find("Buttons/btnSpeak")->onClick([this] {
        const Ref<Common::UiSpeak> bubble = Common::UiSpeak::create("这家的披萨真香！");
        bubble->root->setParent(root->find("Chef"));
        bubble->show();
    });
    root->find("Buttons/btnGuide")->onClick([this] { guide(); });
    root->find("btnFly")->onClick([this] { flyCoins(); });
    // In memory only: the scene saves nothing.
    root->find("Buttons/btnSpend")->onClick([this] {
        Common::CurrentMax& stamina = Common::Account::ins().muscle;
        // Held at zero: 1 becomes 0, and a further press leaves it at 0.
        stamina.current = std::max(0, stamina.current - 1);
        muscle.refresh();
        progress.setVal(stamina.current, stamina.max);
    });
}

void WidgetsScene::guide() {
    // The three overlays are made together, so testing the first one answers for the others. A
    // later press skips the block and just points them at the control again.
    if (!highlight) {
        highlight = Common::UiShieldingHighlight::create();
        highlight->root->setParent(root);
        shield = Common::UiShielding::create();
        shield->root->setParent(root);
        hand = Common::UiClickGestureAnim::create();
        hand->root->setParent(root);
        highlight->shieldMax();
    }
    const NodeRef control = root->find("btnFly");
    highlight->shieldAround2(control, 0.4f);
    shield->shieldAround(control);
    hand->show(control);
}

void WidgetsScene::flyCoins() {
    const NodeRef from = root->find("btnFly");
    // The flights start in one press, and their callbacks pay separately: 3 coins of 10 add 30 to
    // the account once the last has landed.
    for (int i = 0; i < CoinsFlown; ++i)
        Common::MoneyFly::money(root, Vec2(from->position()), coins.icon->node(), CoinSpeed, [this] {
            // The account changes first, since the refresh takes no amount of its own.
            Common::Account::ins().money += CoinValue;
            coins.refresh();
        });
}

} // namespace Bistro::Debug
