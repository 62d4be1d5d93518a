// The menu: what a customer orders from it, what can be learned next, and learning and upgrading a dish.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Refusal.h"

namespace GameSim {

namespace FoodSelect {
/// The key of a preference for any learned dish.
inline const std::string AnyLearned = "Rnd";

/// Preferences are weights by food id or `AnyLearned`, and one rule. "M1": any learned dish. "M2": a learned
/// favourite, or else any learned dish. "M3": a learned favourite, or else any favourite, learned or not.
/// Empty when there is nothing to choose from.
std::string exe(const tsl::ordered_map<std::string, int>& preferences);
/// Any learned dish, or empty.
std::string ownedRnd();
} // namespace FoodSelect

namespace FoodOrder {
/// The cooking devices in the order in which the menu shows them.
inline constexpr ArticleType Facilities[] = {ArticleType::Roaster, ArticleType::CoffeeMaker,
                                             ArticleType::IceCreamMaker};
/// The next dish to learn for each kind of device.
std::vector<std::string> exe();
} // namespace FoodOrder

/// For a dish that has a next grade: the first of device, coins and merge currency that is missing.
namespace FoodConditionTest {
Refusal refusal(const FoodState::Ret& state);
bool testBase(const FoodState::Ret& state);
} // namespace FoodConditionTest

namespace FoodLearn {
/// Buys the dish's next grade, be it the first. A refusal changes nothing.
Refusal exe(const std::string& foodId);
} // namespace FoodLearn

} // namespace GameSim
