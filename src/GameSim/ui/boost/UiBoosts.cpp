/*
 * Runs three reward popups: publicity that sends customers after a video, a top-up of the
 * attraction power, and the collection of automatic income, plain or doubled. Each is copied under
 * the interface root, shown, and then bound by its init. The video callbacks hold a reference to
 * their panel and test it, since it may be gone by the time the video ends. Publicity and power
 * are granted either way, but doubled income is taken only while its panel remains.
 */
#include "GameSim/ui/boost/UiBoosts.h"

#include <fmt/core.h>

#include "Common/account/Account.h"
#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/effects/MoneyFly.h"
#include "Common/services/Ad.h"
#include "Common/services/Tracking.h"
#include "Engine/core/Random.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/customers/CustomerFlow.h"
#include "GameSim/management/progress/AutoIncome.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/ui/bubbles/DeskBubbles.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/View.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {
namespace {

constexpr float RefreshSeconds = 1;
constexpr float LookSeconds = 1;
constexpr float StrikeAfterSeconds = 1;
constexpr float StrikeSeconds = 3;
constexpr float CountUpAfterSeconds = 0.1f;
constexpr float PulseScale = 1.5f;
constexpr float PulseSeconds = 1;
constexpr float CountUpSeconds = 2;
constexpr float CoinRise = 60;
constexpr float CoinSpeed = 700;

/// Copies the template under the restaurant's UI and shows it as a popup.
template <class Panel>
Ref<Panel> showPopup(bool destroyIfClose) {
    const NodeRef node = ResMgr::getGo(Panel::TemplatePath)->copy(UiMain::ins().root);
    Ref<Panel> panel = node->add<Panel>();
    panel->popup.Init(node);
    if (destroyIfClose) panel->popup.setDestroyIfClose();
    // The popup is shown here, before createAndShow calls the panel's own init.
    panel->popup.Show();
    return panel;
}

} // namespace

Ref<UiPublicity> UiPublicity::createAndShow() {
    Ref<UiPublicity> panel = showPopup<UiPublicity>(true);
    panel->init(panel->node());
    return panel;
}

void UiPublicity::init(NodeRef trans) {
    root = std::move(trans);
    Common::ButtonClickSoundSetter::add(root);
    item.init(root->find("List/ItemAd"));
    // The item keeps a pointer back to its panel, from which its click handler makes the reference
    // that the video callback tests.
    item.publicity = this;
    item.refresh();
}

void UiPublicityItemAd::init(NodeRef trans) {
    root = std::move(trans);
    btn = Ox::firstButton(root);
    btn->onClick.add([this] { onClick(); });
    cd.init(root->search("Cd"));
    // The saved countdown is loaded before the first refreshCd, so a cooldown still running locks
    // the button at once and not a second later.
    cdPersist.load();
    refreshCd();
    startRefreshCd();
}

void UiPublicityItemAd::refresh() const {
    root->get<Text>("Description")
        ->setText(
            Ox::StringTable::get("Ui#Game2_Publicity_AdDescr", {{"Range1", clientRange1}, {"Range2", clientRange2}}));
}

void UiPublicityItemAd::refreshCd() const {
    // With 12 seconds left the label reads "12s" and the button is locked; at 0 or below the label
    // hides and the button unlocks.
    const int left = cdPersist.countdown.exe();
    btn->interactable = left <= 0;
    cd.root->setActive(left > 0);
    if (left > 0) cd.txt->setText(fmt::format("{}s", left));
}

void UiPublicityItemAd::startRefreshCd() const {
    // The repeat is tied to root, the node that stopRefreshCd passes to killTweens.
    every(root, RefreshSeconds, [this] { refreshCd(); });
}

void UiPublicityItemAd::stopRefreshCd() const { killTweens(root); }

void UiPublicityItemAd::onClick() {
    Common::Ad::ins().showVideo([panel = Ref<UiPublicity>(publicity)] {
        // If the panel is gone, 20 and 25 stand in for its bounds, and range is called with 20 and
        // 26.
        const int count =
            Random::global().range(panel ? panel->item.clientRange1 : 20, (panel ? panel->item.clientRange2 : 25) + 1);
        // A countdown made here, not the item's cdPersist, lets the cooldown start and be saved
        // even when the panel is gone.
        Common::CountdownPersistent cooldown("Game2PublicityAd", CooldownSeconds);
        if (panel) {
            panel->item.stopRefreshCd();
            panel->root->destroy();
        }
        CustomerFlow::genPublicity(count, ArrivalSeconds);
        // Restaurants built for a corner of the bistro have no news strip.
        if (const UiBarrage& barrage = UiMain::ins().barrage; barrage.root)
            barrage.emit(Ox::StringTable::get("Ui#Game2_Publicity_Barrage"), BarrageLines, BarrageSeconds);
        cooldown.start();
        cooldown.save();
    });
}

Ref<UiCustomerAttractPowerAdd> UiCustomerAttractPowerAdd::createAndShow() {
    Ref<UiCustomerAttractPowerAdd> panel = showPopup<UiCustomerAttractPowerAdd>(true);
    panel->init(panel->node());
    return panel;
}

void UiCustomerAttractPowerAdd::init(NodeRef trans) {
    root = std::move(trans);
    Common::ButtonClickSoundSetter::add(root);
    const Ref<Button> button = root->get<Button>("Item/btn");
    button->interactable = true;
    button->onClick.add([this] { onClick_Ad(); });
}

void UiCustomerAttractPowerAdd::onClick_Ad() {
    Common::Ad::ins().showVideo([panel = Ref<UiCustomerAttractPowerAdd>(this)] {
        // The power is raised and saved before the panel is tested, so the reward does not depend
        // on the popup still being open.
        CustomerAttract::power.current += PowerAdd;
        if (UiTipCustomerAttract::ins) UiTipCustomerAttract::ins->refresh();
        CustomerAttract::save();
        if (panel) panel->root->destroy();
        addComplete();
    });
}

void UiCustomerAttractPowerAdd::addComplete() {
    const Ref<UiTipCustomerAttract> tip = UiTipCustomerAttract::ins;
    // Without a tip there is nothing to animate, and the power has already been added and saved.
    if (!tip) return;
    Look::exeWithDuration(tip->root->position(), LookSeconds);
    sequence(tip->root)
        .wait(StrikeAfterSeconds)
        .call([tip] {
            const auto effect = Prefab::ins().effect.find("LightningStrikeTallBlue");
            // A missing effect skips only the lightning; the sequence still goes on to the pulse
            // and the count.
            if (effect == Prefab::ins().effect.end()) return;
            const NodeRef strike = effect->second->copy(tip->root);
            after(strike, StrikeSeconds, [strike] { strike->destroy(); });
        })
        .wait(CountUpAfterSeconds)
        .call([tip] {
            // The pulse is a sequence of its own, so it runs beside the count below: 1 second up
            // and 1 second down, matching the 2 seconds of counting.
            sequence(tip->root)
                .then(scaleTo(tip->root, PulseScale, PulseSeconds))
                .then(scaleTo(tip->root, 1, PulseSeconds));
            // The label counts up; the power itself already holds its new value.
            const int to = CustomerAttract::power.current;
            const int max = CustomerAttract::power.max;
            // The start is worked back from the new value: if PowerAdd were 10 and the power now
            // 35, the label would run from 25 to 35.
            tweenValue(static_cast<float>(to - PowerAdd), static_cast<float>(to), CountUpSeconds,
                       [tip, to, max](float v) {
                           // The tip can go away during the count, so it is tested at each step.
                           if (!tip) return;
                           const int shown = static_cast<int>(v);
                           // The cast drops the fraction, so 34.9 still shows 34. At the end the
                           // tip's own refresh writes the label, picking up any change to the
                           // power made during the count.
                           if (shown >= to) return tip->refresh();
                           tip->text->setText(fmt::format("{}/{}", shown, max));
                       })
                .target(tip->root);
            Sound::addPower();
        });
}

Ref<UiAutoIncomeReceive> UiAutoIncomeReceive::createAndShow() {
    // With false, setDestroyIfClose is not called; get destroys the root itself once the income is
    // taken.
    Ref<UiAutoIncomeReceive> panel = showPopup<UiAutoIncomeReceive>(false);
    Common::Tracking::ins().ev("Sim_Ui", "UiAutoIncomeReceive", "Show");
    panel->init(panel->node());
    return panel;
}

void UiAutoIncomeReceive::init(NodeRef trans) {
    root = std::move(trans);
    Ox::firstButton(root->find("btnReceive"))->onClick.add([this] { onClickReceive(); });
    Ox::firstButton(root->find("btnReceiveAd"))->onClick.add([this] { onClickReceiveAd(); });
    val = root->get<Text>("Val");
}

// init only binds the nodes, so the amount, the rate and the maximum are filled in when this is
// called.
void UiAutoIncomeReceive::refresh() const {
    val->setText(fmt::format("+{}", AutoIncomeLogic::getIncome()));
    root->get<Text>("Info/MoneyPerMin")
        ->setText(Ox::StringTable::get("Ui#Game2_AutoIncome_MoneyPerMin", {{"n", AutoIncomeLogic::moneyPerMin}}));
    root->get<Text>("Info/Max")
        ->setText(Ox::StringTable::get("Ui#Game2_AutoIncome_Max", {{"n", AutoIncomeLogic::max}}));
}

void UiAutoIncomeReceive::onClickReceive() const {
    Common::Tracking::ins().ev("Sim_Ui", "UiAutoIncomeReceive", "BtnClick_GetNormal");
    get(1);
}

void UiAutoIncomeReceive::onClickReceiveAd() {
    Common::Tracking::ins().ev("Sim_Ui", "UiAutoIncomeReceive", "BtnClick_GetAd");
    Common::Ad::ins().showVideo([panel = Ref<UiAutoIncomeReceive>(this)] {
        // The panel has to be there still, because get destroys its root; if it is gone, take is
        // not called and no income is collected.
        if (panel) panel->get(2);
    });
}

void UiAutoIncomeReceive::get(int multiple) const {
    // The income is taken before the tip is updated, so that the tip does not run against an
    // amount still waiting to be collected.
    AutoIncomeLogic::take(multiple);
    AutoIncomeSys::updateTipUi();
    root->destroy();
    Sound::autoincomeGet();
    // The coins fly from the first automatic income article in the list, starting 60 units above
    // its position in interface space, to the money icon. If there is no such article, only the
    // flight is left out.
    for (const Ref<Article>& article : ArticleMgr::data) {
        if (article->data.type != ArticleType::AutoIncome) continue;
        const NodeRef ui = UiMain::ins().root;
        const Vec2 from = ui->toLocal(Vec2(article->node()->worldPosition())) + Vec2(0, CoinRise);
        Common::MoneyFly::money(ui, from, UiMain::ins().border.money.icon->node(), CoinSpeed);
        break;
    }
}

} // namespace GameSim
