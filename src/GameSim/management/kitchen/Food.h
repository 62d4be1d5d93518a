// A cooked dish, on a counter, in a waiter's hand or on a table.
#pragma once

#include <string>

#include "Engine/Engine.h"
#include "Ox/util/Pool.h"

namespace GameSim {
using namespace Engine;

struct FoodPresentation {
    NodeRef root;
};

/// Owned by its view: destroying `presentation.root` ends the dish.
struct Food : Component {
    void fadeIn();
    /// For a dish that nobody is waiting for: it fades and is destroyed.
    void clearAway();

    std::string id;
    FoodPresentation presentation;
};

namespace FoodFactory {
/// The view is a root of the scene until the caller gives it a parent.
Ref<Food> create(const std::string& id);
/// The picture of a dish; none for an id without a template.
Ref<Image> getIcon(const std::string& id);
} // namespace FoodFactory

class FoodPool {
public:
    static FoodPool& ins();

    Ref<Food> get(const std::string& id);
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
