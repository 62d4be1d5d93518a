/*
 * Binds currency counters to their nodes and shows the account's amounts on them. The base `init`
 * enters a counter in the shared list `bound` and ends in the virtual `refresh`, through which
 * each currency shows its own amount; `refreshShown` walks that list. The gem counter adds a chain
 * from click to box to video to `onAdComplete`, where gems are paid and the day's quota falls.
 */
#include "Common/ui/UiMoney.h"

#include <algorithm>
#include <vector>

#include "Common/account/Account.h"
#include "Common/effects/MoneyFly.h"
#include "Common/scene/SceneLayers.h"
#include "Common/services/Ad.h"
#include "Common/ui/Dialogs.h"
#include "Engine/core/Random.h"
#include "Ox/data/DataPersist.h"
#include "Ox/text/StringTable.h"

namespace Common {

namespace {
/// Counters that were bound; those gone, or whose node is gone, are dropped at the next refresh.
std::vector<Engine::Ref<UiMoney>> bound;
} // namespace

void UiMoney::init(Engine::NodeRef trans) {
    root = std::move(trans);
    icon = root->get<Engine::Image>("Icon");
    val = root->get<Engine::Text>("Text");
    btn = root->get<Engine::Button>("ClickRegion");
    // Binding a counter again, perhaps to a new node, must not enter it twice.
    if (std::find(bound.begin(), bound.end(), Engine::Ref<UiMoney>(this)) == bound.end()) bound.emplace_back(this);
    refresh();
}

void UiMoney::refreshShown() {
    std::erase_if(bound, [](const Engine::Ref<UiMoney>& counter) { return !counter || !counter->val; });
    // A refresh may bind another counter.
    for (const Engine::Ref<UiMoney>& counter : std::vector(bound))
        if (counter && counter->val) counter->refresh();
}

void UiMoney::refresh() { val->setText(Account::ins().money); }

void UiMoney2::refresh() { val->setText(Account::ins().money2); }

UiMoney3::UiMoney3() {
    dailyCount.countMax = AdsPerDay;
    dailyCount.cd = 0;
}

void UiMoney3::init(Engine::NodeRef trans) {
    // The base goes first, since it finds `btn`.
    UiMoney::init(std::move(trans));
    btn->onClick.add([self = Engine::Ref<UiMoney3>(this)] {
        if (self) self->onClick();
    });
    const std::string stored = Ox::DataPersist::getString(AdCountKey);
    // With nothing stored, the count goes on from what the constructor set up.
    if (!stored.empty()) dailyCount.unserialize(stored);
    dailyCount.updateData();
}

void UiMoney3::refresh() { val->setText(Account::ins().money3); }

void UiMoney3::onClick() {
    const bool left = dailyCount.countCurrent > 0;
    const std::string text = Ox::StringTable::get(left ? "Currency#Money3Ad" : "Currency#Money3AdUsedUp",
                                                  {{"0", dailyCount.countCurrent}, {"1", dailyCount.countMax}});
    const Engine::Ref<UiDialog> box = UiDialog::createAndShow(SceneLayers::popupLayer(), text);
    // The used-up box gets no video behind its OK.
    if (!left) return;
    box->btnOK->onClick.add([self = Engine::Ref<UiMoney3>(this)] {
        // The video ends seconds later; a counter gone by then pays nothing.
        Ad::ins().showVideo([self] {
            if (self) self->onAdComplete();
        });
    });
}

// The quota falls only here, so turning the offer down costs none of the day's ten. Gems and quota
// are saved separately, the gems first.
void UiMoney3::onAdComplete() {
    moneyFly();
    Account::ins().money3 += AdReward;
    AccountPersist::save();
    refresh();
    dailyCount.subCount();
    Ox::DataPersist::setString(AdCountKey, dailyCount.serialize());
    Ox::DataPersist::save();
}

void UiMoney3::moneyFly() {
    const Engine::NodeRef layer = SceneLayers::popupLayer();
    Engine::Random& chance = Engine::Random::global();
    // One flying gem for each gem paid; the flight is only for show, as the amount is credited
    // without waiting for it.
    for (int i = 0; i < AdReward; ++i) {
        const Engine::Vec2 start(static_cast<float>(chance.range(-FlySpread, FlySpread)),
                                 static_cast<float>(chance.range(-FlySpread, FlySpread)));
        MoneyFly::exe(icon->node(), layer, start, icon->node(), FlySpeed);
    }
}

void UiMoney4::refresh() { val->setText(Account::ins().money4); }

} // namespace Common
