/*
 * Creates dish views from templates, fades them out and can park them in a pool by food id. The
 * `Food` component lives on the view it points to, so the view's destruction is what ends a dish.
 */
#include "GameSim/management/kitchen/Food.h"

#include <fmt/core.h>

#include "GameSim/world/scene/Prefab.h"
#include "Ox/table/Record.h"
#include "Ox/text/StringTable.h"

namespace GameSim {

void Food::clearAway() {
    constexpr float Seconds = 0.4f;
    // The callback captures the root instead of `this`, as the component goes away with its view.
    const NodeRef root = presentation.root;
    killTweens(root);
    fadeTo(root, 0, Seconds).onComplete([root] { root->destroy(); });
}

Ref<Food> FoodFactory::create(const std::string& id) {
    const auto& templates = Prefab::ins().food;
    const auto found = templates.find(id);
    // Throwing here means callers never receive a null dish.
    if (found == templates.end()) throw Ox::TableError(fmt::format("the dish {} has no template", id));
    NodeRef view = found->second->copy();
    view->name = "Food" + id;
    Ref<Food> food = view->add<Food>();
    food->id = id;
    food->presentation.root = view;
    return food;
}

FoodPool& FoodPool::ins() {
    static FoodPool pool;
    return pool;
}

Ref<Food> FoodPool::get(const std::string& id) {
    Ref<Food> food = pool.get(id);
    if (!food) return FoodFactory::create(id);
    food->presentation.root->setActive(true);
    return food;
}

void FoodPool::put(const Ref<Food>& food) {
    // Filed under its own id, so `get` returns it only for the same dish.
    pool.put(food, food->id);
    food->presentation.root->setActive(false);
    killTweens(food->presentation.root);
    killTweens(food);
}

std::string FoodStringHelper::getName(const std::string& id) { return Ox::StringTable::get("FN#" + id); }

std::string FoodStringHelper::getDescription(const std::string& id) { return Ox::StringTable::get("FD#" + id); }

} // namespace GameSim
