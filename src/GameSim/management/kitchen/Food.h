// A cooked dish, on a counter, in a waiter's hand or on a table.
#pragma once

#include <string>

#include "Engine/Engine.h"
#include "Ox/util/Pool.h"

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

/// Dishes are made new and destroyed after use, so the pool is only ever emptied.
class FoodPool {
public:
    static FoodPool& ins();

    /// A parked dish of the id, shown again, or a new one.
    Ref<Food> get(const std::string& id);
    /// Hides the dish and stops its tweens until it is taken again.
    void put(const Ref<Food>& food);
    void clear() { pool.clear(); }

private:
    Ox::PoolClassified<Ref<Food>> pool;
};

namespace FoodStringHelper {
std::string getName(const std::string& id);
std::string getDescription(const std::string& id);
} // namespace FoodStringHelper

} // namespace GameSim
