/*
 * Works out the coins earned since the last collection from a stored time and two figures set by
 * `update`. Until `update` has found a row both are 0, and so is the income. Collecting pays
 * first, then moves the time to now and saves it.
 */
#include "GameSim/management/progress/AutoIncome.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/time/StoredValue.h"
#include "GameSim/management/config/CfgStore.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "Ox/data/DataPersist.h"

namespace GameSim {
namespace {

constexpr double SecondsPerMinute = 60;

const CfgAutoIncome::CfgItem* rowFor(int ownedGrades) {
    const auto& rows = CfgAutoIncome::data;
    if (auto row = rows.find(std::to_string(ownedGrades)); row != rows.end()) return &row->second;
    const int count = static_cast<int>(rows.size());
    // With rows "1" to "5", 0 owned grades falls back to row "1" and 8 to row "5"; this relies on
    // rows numbered from 1 without gaps.
    const auto fallback = rows.find(ownedGrades < count ? std::string("1") : std::to_string(count));
    return fallback == rows.end() ? nullptr : &fallback->second;
}

} // namespace

Engine::DateTime& AutoIncomeTime::dt() {
    static Engine::DateTime last = Engine::DateTime::now();
    return last;
}

void AutoIncomeTime::load() {
    if (Ox::DataPersist::getString(StoreKey).empty()) return;
    dt() = Common::StoredValue::readDate(StoreKey, dt());
}

void AutoIncomeTime::save() {
    Common::StoredValue::writeDate(StoreKey, dt());
    Ox::DataPersist::save();
}

void AutoIncomeLogic::init() { AutoIncomeTime::load(); }

void AutoIncomeLogic::update() {
    const auto desk = Player::ins().build.find(AutoIncomeTime::DeskLocation);
    if (desk == Player::ins().build.end()) return;
    const CfgAutoIncome::CfgItem* row = rowFor(static_cast<int>(desk->second.owned.size()));
    if (!row) return;
    max = row->max;
    moneyPerMin = row->moneyPerMin;
}

int AutoIncomeLogic::getIncome() {
    const double minutes = std::trunc((Engine::DateTime::now() - AutoIncomeTime::dt()) / SecondsPerMinute);
    if (minutes <= 0) return 0;
    // Multiplied as double and capped before the cast, so a very long absence cannot overflow int.
    // At 10 a minute with a cap of 500, 90 minutes pays 500.
    const double earned = static_cast<double>(moneyPerMin) * minutes;
    return static_cast<int>(std::min(static_cast<double>(max), earned));
}

void AutoIncomeLogic::take(int multiple) {
    // The income is read before the time is reset, or it would be 0. Leftover seconds are lost:
    // collecting after 119 seconds pays one minute.
    NumericalHelper::moneyAdd(multiple * getIncome());
    AutoIncomeTime::dt() = Engine::DateTime::now();
    AutoIncomeTime::save();
}

} // namespace GameSim
