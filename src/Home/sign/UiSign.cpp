/*
 * Builds the sign-in popup from its template, fills in each day once, and repaints the days'
 * states when it is shown and after a claim. Both claims take the same path: SignData::sign() must
 * accept the day, then the claim is saved, the reward popup opens, and the panel and the money
 * counters are refreshed. The plain button pays once, the video twice.
 */
#include "Home/sign/UiSign.h"

#include <string>

#include "Common/config/CfgGeneral.h"
#include "Common/config/Tables.h"
#include "Common/services/Ad.h"
#include "Common/services/Tracking.h"
#include "Common/ui/SignPopupFrame.h"
#include "Common/ui/UiMoney.h"
#include "Engine/scene/Templates.h"
#include "Home/award/UiGetAward.h"
#include "Home/sign/SignData.h"
#include "Ox/text/StringTable.h"

namespace Home {

using namespace Engine;

namespace {

/// Rewards that are a window of time, whose count is minutes.
constexpr std::string_view UnlimitedIds[] = {"UnlimitedMuscle", "UnlimitedCarried_BombH", "UnlimitedCarried_BombArea",
                                             "UnlimitedCarried_Rainbow"};

// `idx` counts from 0, and `at` throws for one outside the table, so a popup with more day nodes
// than configured rows fails here.
const Ox::Record& dayRow(int idx) { return Common::CfgSign::ins().data.at(static_cast<size_t>(idx)); }

bool isWindow(std::string_view id) { return std::ranges::find(UnlimitedIds, id) != std::end(UnlimitedIds); }

} // namespace

void UiSignItem::init(NodeRef node) {
    root = std::move(node);
    txtDay = root->get<Text>("Day");
    card.init(root);
}

void UiSignItem::refresh() const {
    txtDay->setText(Ox::StringTable::get("Ui#Game2_Sign_Day", {{"0", idx + 1}}));
    refreshIcon();
}

void UiSignItem::refreshIcon() const {
    const Ox::Record& row = dayRow(idx);
    const std::string& type = row.text("Type");
    const int count = row.integer("Count");
    for (const NodeRef& icon : root->find("Award/Icons")->children()) icon->setActive(icon->name == type);
    // With a Count of 30, a window of time puts 30 into the minutes text, while another reward
    // reads "x 30".
    root->get<Text>("Award/txtCount")
        ->setText(isWindow(type) ? Ox::StringTable::get("Ui#Home_Sign_Minutes", {{"0", count}})
                                 : "x " + std::to_string(count));
}

void UiSignItem::refreshState(Common::Sign::SignState type) const { card.show(type); }

Ref<UiSign> UiSign::create() {
    const NodeRef node = Templates::instantiate(TemplatePath);
    Ref<UiSign> panel = node->add<UiSign>();
    panel->init(node);
    return panel;
}

void UiSign::init(NodeRef node) {
    root = std::move(node);
    // Sized before the frame is set up, because the callback below writes to items[i] for the day
    // node it is given.
    items.resize(root->find("Items")->children().size());
    const auto [sign, ad] = Common::SignPopupFrame::init(
        root, popup,
        [this](size_t i, const NodeRef& day) {
            items[i].idx = static_cast<int>(i);
            items[i].init(day);
            items[i].refresh();
        },
        [this] { onClick_Sign(); }, [this] { onClick_Ad(); });
    btnSign = sign;
    btnAd = ad;
    initDebug();
}

void UiSign::initDebug() {
    const NodeRef debug = root->find("Debug");
    debug->setActive(Common::CfgGeneral::ins().isShowDebugBtn);
    debug->get<Button>("btnTodayNext")->onClick.add([this] {
        // The made-up day is a plain number, "1" at the first press and "2" at the second, which
        // SignData::today() then returns instead of the clock's day.
        SignData::ins().todayId = std::to_string(++fakeDays);
        refresh();
    });
}

void UiSign::show() {
    refresh();
    popup.Show();
}

void UiSign::refresh() const {
    SignData& sign = SignData::ins();
    const bool signedToday = sign.isSignToday();
    btnSign->node()->parent()->setActive(!signedToday);
    root->find("GetFlag")->setActive(signedToday);
    const Common::Sign::States states = sign.calc2();
    for (const UiSignItem& item : items) item.refreshState(states.at(static_cast<size_t>(item.idx)));
}

void UiSign::onClick_Sign() {
    SignData& sign = SignData::ins();
    if (!sign.sign()) return;
    SignAccess::save();
    getAward(sign.getTodayIdx(), 1);
    refresh();
    Common::UiMoney::refreshShown();
}

void UiSign::onClick_Ad() {
    // The callback tests its Ref because the popup may have been closed, and its node destroyed,
    // while the video played. The reward does not depend on the panel: getAward is static.
    Common::Ad::ins().showVideo([panel = Ref<UiSign>(this)] {
        SignData& sign = SignData::ins();
        // A day claimed while the video played, here or in the restaurant, is not paid again.
        if (!sign.sign()) return;
        SignAccess::save();
        getAward(sign.getTodayIdx(), 2);
        if (panel) panel->refresh();
        Common::UiMoney::refreshShown();
    });
}

void UiSign::getAward(int idx, int multiple) {
    Common::Tracking::ins().ev("Sign", "Day", std::to_string(idx));
    const Ox::Record& row = dayRow(idx);
    // A Count of 5 claimed through the video is shown as 5 * 2 = 10.
    UiGetAward::showInScene(row.text("Type"), row.integer("Count") * multiple);
}

} // namespace Home
