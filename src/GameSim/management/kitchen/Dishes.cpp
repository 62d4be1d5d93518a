/*
 * Chooses dishes for customers and sells new grades to the player, both based on the learned
 * dishes in `Player::ins().food`. An order is drawn by weight from the customer's preferences,
 * falling back as the rule among them says. Buying checks the device and both currencies first,
 * then pays, saves the account, stores the grade and saves the player.
 */
#include "GameSim/management/kitchen/Dishes.h"

#include <algorithm>

#include "Common/account/Account.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "Ox/util/WeightRandom.h"

namespace GameSim {
namespace {

bool isLearned(const std::string& foodId) { return Player::ins().food.contains(foodId); }

} // namespace

std::string FoodSelect::exe(const tsl::ordered_map<std::string, int>& preferences) {
    if (preferences.empty() || preferences.contains("M1")) return ownedRnd();

    // Rules are not dishes, so they stay out of both draws and their weights are ignored. If both
    // M2 and M3 appear, the later one counts.
    std::string rule;
    Ox::WeightRandom onMenu, all;
    for (const auto& [key, weight] : preferences) {
        if (key == "M2" || key == "M3") {
            rule = key;
            continue;
        }
        all.add(key, weight);
        if (key == AnyLearned || isLearned(key)) onMenu.add(key, weight);
    }
    if (onMenu.items.empty() && rule == "M2") return ownedRnd();
    // With favourites A and B under M3 and only B learned, the result is B; with neither learned,
    // both take part by weight. Without a rule, the draw stays on the learned favourites even when
    // there are none.
    const std::string choice = (onMenu.items.empty() && rule == "M3" ? all : onMenu).extract().value_or("");
    return choice == AnyLearned ? ownedRnd() : choice;
}

std::string FoodSelect::ownedRnd() {
    const auto& learned = Player::ins().food.values_container();
    return learned.empty() ? "" : Random::global().pick(learned).first;
}

std::vector<std::string> FoodOrder::exe() {
    std::vector<std::string> ids;
    for (ArticleType facility : Facilities) {
        // The order of the food table decides which dish comes next. A device whose dishes are all
        // learned adds nothing, so the result may be shorter than `Facilities`.
        const auto next = std::ranges::find_if(CfgFood::data, [&](const auto& row) {
            return row.second.makingFacility == facility && !isLearned(row.first);
        });
        if (next != CfgFood::data.end()) ids.push_back(next->first);
    }
    return ids;
}

Refusal FoodConditionTest::refusal(const FoodState::Ret& state) {
    const auto& account = Common::Account::ins();
    if (!MakeFoodArticleMgr::has(state.cfgItem->makingFacility)) return Refusal::NoDevice;
    if (account.money < state.cfgNext->costMoney) return Refusal::Money;
    if (account.money4 < state.cfgNext->costMoney4) return Refusal::Money4;
    return Refusal::None;
}

bool FoodConditionTest::testBase(const FoodState::Ret& state) { return refusal(state) == Refusal::None; }

Refusal FoodLearn::exe(const std::string& foodId) {
    const FoodState::Ret state = FoodState::get(foodId);
    // Must come before the refusal test, which reads `cfgNext` unchecked. None is also the answer
    // here, though nothing was bought.
    if (!state.cfgNext) return Refusal::None;
    if (const Refusal refusal = FoodConditionTest::refusal(state); refusal != Refusal::None) return refusal;
    // Coins go first because this step can still fail, and at this point nothing else has changed.
    if (!NumericalHelper::moneySub(state.cfgNext->costMoney)) return Refusal::Money;

    Common::Account::ins().money4 -= state.cfgNext->costMoney4;
    Common::AccountPersist::save();
    Player::ins().food[foodId] = state.cfgNext->idx;
    PlayerPersist::save();
    CustomerUnlock::exe(true);
    return Refusal::None;
}

} // namespace GameSim
