// Persuading passers-by to come in, tap by tap, at the cost of a power that refills over time.
#pragma once

#include <string>

#include "Common/account/Counts.h"
#include "Common/time/CycleCtrl.h"

namespace GameSim {

struct Role;

namespace CustomerAttract {
/// The stored pair "power,start of the running period".
constexpr const char* StoreKey = "GameSim_CustomerAttract";
constexpr int DefaultPower = 30;
constexpr int DefaultPeriodSeconds = 60;
constexpr float RecoverySeconds = 1;
constexpr float LineSeconds = 1;

/// An advert may lift the current above the maximum; the store grade sets the maximum.
inline Common::CurrentMax power{.current = DefaultPower, .max = DefaultPower};
inline Common::CycleCtrl cycleCtrl{.duration = DefaultPeriodSeconds, .time = {}};

/// Loads the pair, recovers what the time away has earned, then recovers every second.
void init();
/// A tap on someone who is not staff. True when it was a step of persuasion.
bool exe(Role& role);
/// One step of persuasion, with no questions asked.
void exe2(Role& role);
/// With no power left, offers more instead.
bool checkPower();
/// The persuaded passer-by joins the queue, for one power.
void come(Role& role);
void record();
void powerSub();
void recovery();
void save();
void load();

// The string keys of what a tapped role says; empty for nothing.
/// The count of persuasion steps.
std::string speak(const Role& role);
/// A customer inside, by what it is doing.
std::string speak2(const Role& role);
/// The child that answers taps.
std::string speak3(const Role& role);
} // namespace CustomerAttract

} // namespace GameSim
