#include "GameSim/management/progress/AutoIncome.h"

#include <algorithm>

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/boosts/Boosts.h"
#include "GameSim/ui/bubbles/ArticleBubbles.h"
#include "Ox/data/DataPersist.h"

namespace GameSim {
namespace {

constexpr auto StoredKey = "GameSim_AutoIncome_Time";
constexpr auto DeskLocation = "Hall/Welcoming_001";

Ref<UiTipAutoIncome> bubble;

void createTipUi(const Ref<Article>& desk) {
    constexpr Vec2 OverDesk{0, 120};
    bubble = UiTipAutoIncome::create();
    bubble->placeOver(desk, OverDesk);
    bubble->btn->onClick.add([] { UiAutoIncomeReceive::createAndShow(); });
}

} // namespace

DateTime& AutoIncomeTime::dt() {
    static DateTime lastCollection = DateTime::now();
    return lastCollection;
}

void AutoIncomeTime::load() { dt() = DateTime::parse(Ox::DataPersist::getString(StoredKey)).value_or(dt()); }

void AutoIncomeTime::save() {
    Ox::DataPersist::setString(StoredKey, dt().toString());
    Ox::DataPersist::save();
}

void AutoIncomeLogic::init() { AutoIncomeTime::load(); }

void AutoIncomeLogic::update() {
    const auto& built = Player::ins().build;
    if (!built.contains(DeskLocation)) return;
    const auto& rows = CfgAutoIncome::data;
    size_t owned = built.at(DeskLocation).owned.size();
    std::string key = std::to_string(owned);
    if (!rows.contains(key)) key = owned < rows.size() ? "1" : std::to_string(rows.size());
    max = rows.at(key).max;
    moneyPerMin = rows.at(key).moneyPerMin;
}

int AutoIncomeLogic::getIncome() {
    auto minutes = static_cast<int64_t>((DateTime::now() - AutoIncomeTime::dt()) / 60);
    // A clock that was set back gives no debt.
    return static_cast<int>(std::clamp<int64_t>(minutes * moneyPerMin, 0, max));
}

void AutoIncomeLogic::take(int multiple) {
    NumericalHelper::moneyAdd(multiple * getIncome());
    AutoIncomeTime::dt() = DateTime::now();
    AutoIncomeTime::save();
}

void AutoIncomeSys::start(const Ref<Article>& article) {
    constexpr float BubbleRefreshSeconds = 3, RateRefreshSeconds = 0.5f;
    AutoIncomeLogic::init();
    AutoIncomeLogic::update();
    if (!bubble) createTipUi(article);
    updateTipUi();
    // Both end with this desk; the one that replaces it starts its own.
    every(article, BubbleRefreshSeconds, updateTipUi);
    every(article, RateRefreshSeconds, AutoIncomeLogic::update);
}

void AutoIncomeSys::updateTipUi() { bubble->showIncome(AutoIncomeLogic::getIncome()); }

void AutoIncomeSys::clear() { bubble = nullptr; }

} // namespace GameSim
