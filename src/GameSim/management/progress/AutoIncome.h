// Idle income: the welcome desk earns coins for every whole minute since the last collection, up to a cap; both
// come from the idle income table by the desk's number of owned grades.
#pragma once

#include "Engine/core/Time.h"

namespace GameSim {

namespace AutoIncomeTime {

constexpr const char* StoreKey = "GameSim_AutoIncome_Time";
/// The desk's location, whose owned grades pick the row.
constexpr const char* DeskLocation = "Hall/Welcoming_001";

/// The last collection; until one is stored, the moment the game first asked.
Engine::DateTime& dt();
/// An empty or missing value keeps `dt`.
void load();
/// Flushes the stored settings.
void save();

} // namespace AutoIncomeTime

namespace AutoIncomeLogic {

/// Both 0 until the desk's row is found.
inline int max = 0;
inline int moneyPerMin = 0;

void init();
/// Takes `max` and `moneyPerMin` from the desk's row; without the desk nothing changes.
void update();
/// The coins waiting, never below 0 (a clock set back earns nothing).
int getIncome();
/// Pays `multiple` times the income and starts counting again from now.
void take(int multiple);

} // namespace AutoIncomeLogic

} // namespace GameSim
