// A cooked dish, on a counter, in a waiter's hand or on a table.
#pragma once

#include <string>

#include "Engine/Engine.h"

namespace GameSim {
using namespace Engine;

struct FoodPresentation {
    /// Named "Food" and the food id.
    NodeRef root;
};

/// Owned by its view: destroying `presentation.root` ends the dish.
struct Food : Component {
    /// For a dish that nobody waits for: it fades out and is destroyed.
    void clearAway();

    std::string id;
    FoodPresentation presentation;
};

namespace FoodFactory {
/// A copy of the dish's template, with no parent yet.
Ref<Food> create(const std::string& id);
} // namespace FoodFactory

namespace FoodStringHelper {
std::string getName(const std::string& id);
std::string getDescription(const std::string& id);
} // namespace FoodStringHelper

} // namespace GameSim
