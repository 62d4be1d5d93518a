/*
 * Runs the daily sign-in popup, from building the day cells to paying the reward. create binds the
 * cells through SignPopupFrame, and show refreshes them before the popup appears. The plain claim
 * and the video claim both record the day in Common::Sign, pay through the same helper, and then
 * update the bubble and the money display. The video's callback can arrive after the popup is
 * gone, so it must not rely on the panel.
 */
#include "GameSim/ui/sign/UiSign.h"

#include <fmt/core.h>

#include "Common/config/Tables.h"
#include "Common/services/Ad.h"
#include "Common/services/Tracking.h"
#include "Common/ui/ImageSet.h"
#include "Common/ui/SignPopupFrame.h"
#include "Engine/scene/Templates.h"
#include "GameSim/management/tasks/Awards.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/awards/UiAwardList.h"
#include "GameSim/ui/bubbles/DeskBubbles.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

void track(std::string_view label) { Common::Tracking::ins().ev("Sim_Ui", "UiSign", label); }

/// The restaurant's HUD may be gone when a video ends: the player can leave while it plays.
void refreshHudMoney() {
    if (UiMain::ins().border.money.val) UiMain::ins().border.money.refresh();
}

Award dayAward(int idx) {
    // Only the first award in the day's list counts. The index starts at 0, and at throws for a
    // day outside the table or an empty list.
    return AwardParser::parseList(Common::CfgSign::ins().data.at(static_cast<size_t>(idx)).text("Award")).at(0);
}

/// Grants the day's reward `multiple` times over and shows it.
void pay(int idx, int multiple) {
    const Award a = dayAward(idx);
    // Only the count is multiplied: 50 taken twice gives 100. The same award is granted and shown,
    // so the two cannot differ.
    const Award paid{a.awardType, a.n * multiple, a.str};
    GetAward::exe(paid.awardType, paid.n, paid.str);
    UiGetAward::createAndShow()->award.refresh({paid});
}

} // namespace

void UiSignItemAward::init(NodeRef trans) {
    root = std::move(trans);
    icon = root->get<Image>("Icon");
    txtCount = root->get<Text>("txtCount");
}

void UiSignItemAward::refresh(const Award& a) const {
    if (const Ref<Image> source = AwardIcon::get(a.awardType, a.str)) Common::ImageSet::set(icon, source);
    // A staff reward shows who it is, where the others show a number.
    txtCount->setText(a.awardType == AwardType::Role ? AwardString::getStaff(a.str) : std::to_string(a.n));
}

void UiSignItem::init(NodeRef node) {
    root = std::move(node);
    txtDay = root->get<Text>("Day");
    award.init(root->find("Award"));
    card.init(root);
}

void UiSignItem::refresh() const {
    // Days are counted from 0 inside and from 1 on screen, so index 0 reads as day 1.
    txtDay->setText(Ox::StringTable::get("Ui#Game2_Sign_Day", {{"0", idx + 1}}));
    award.refresh(awardData);
}

void UiSignItem::refreshState(Common::Sign::SignState state) const { card.show(state); }

Ref<UiSign> UiSign::create() {
    const NodeRef node = Templates::instantiate(TemplatePath);
    Ref<UiSign> panel = node->add<UiSign>();
    panel->init(node);
    return panel;
}

void UiSign::init(NodeRef node) {
    root = std::move(node);
    // Sized to the cells in the prefab before the frame is set up, because the callback below
    // writes to items by index.
    items.resize(root->find("Items")->children().size());
    const auto [sign, ad] = Common::SignPopupFrame::init(
        root, popup,
        [this](size_t i, const NodeRef& cell) {
            UiSignItem& item = items[i];
            item.idx = static_cast<int>(i);
            item.init(cell);
            item.awardData = dayAward(item.idx);
            item.refresh();
        },
        [this] { onClick_Sign(); }, [this] { onClick_Ad(); });
    btnSign = sign;
    btnAd = ad;
}

void UiSign::show() {
    refresh();
    popup.Show();
    track("Show");
}

void UiSign::refresh() const {
    const bool signedToday = Common::Sign::ins().isSignToday();
    // Hides the button's parent, so that what shares it disappears along with the button once the
    // day is claimed.
    btnSign->node()->parent()->setActive(!signedToday);
    root->find("GetFlag")->setActive(signedToday);
    const Common::Sign::States states = Common::Sign::ins().getStates();
    // There must be a state for each cell, or at throws.
    for (size_t i = 0; i < items.size(); ++i) items[i].refreshState(states.at(i));
}

void UiSign::onClick_Sign() {
    Common::Sign& sign = Common::Sign::ins();
    // A further press on a day already claimed ends here, before anything is paid.
    if (sign.isSignToday()) return;
    sign.signToday();
    const int idx = sign.getTodayIdx();
    getAward(idx, 1);
    track(fmt::format("btnNormalClick_Day_{}", idx));
    refresh();
    refreshHudMoney();
    Common::SignPersist::save();
}

void UiSign::onClick_Ad() {
    track(fmt::format("btnDoubleClick_Day_{}", Common::Sign::ins().getTodayIdx()));
    // Captures a Ref to the panel, which is tested when the video ends, since the popup can be
    // closed while it plays.
    Common::Ad::ins().showVideo([panel = Ref<UiSign>(this)] {
        Common::Sign& sign = Common::Sign::ins();
        // Only a claim that goes through pays double.
        if (!sign.signToday()) return;
        Common::SignPersist::save();
        // A day claimed while the popup was closed is still paid.
        if (panel) {
            panel->getAward(sign.getTodayIdx(), 2);
            panel->refresh();
        } else {
            pay(sign.getTodayIdx(), 2);
            // On the other branch getAward does this; here there is no panel to do it.
            SignSys::checkBubble();
        }
        refreshHudMoney();
    });
}

void UiSign::getAward(int idx, int multiple) const {
    pay(idx, multiple);
    popup.Close();
    SignSys::checkBubble();
}

} // namespace GameSim
