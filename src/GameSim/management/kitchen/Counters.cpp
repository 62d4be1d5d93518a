// The serving counters and their slots.
#include <utility>

#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/kitchen/Kitchen.h"

namespace GameSim::FoodWorktopHelper {

Vec3 slotPosition(int orientation, int idx) {
    constexpr Vec3 FacingDownLeft[] = {{8, 57, -1}, {-45, 82, -1}};
    constexpr Vec3 FacingDownRight[] = {{47, 90, -1}, {-4.4f, 66, -1}};
    return orientation == 4 ? FacingDownRight[idx] : FacingDownLeft[idx];
}

bool put(const std::string& foodId) {
    constexpr float FadeInSeconds = 0.2f;
    int idx = 0;
    const Ref<Article> counter = getFree(idx);
    if (!counter) return false;

    const Ref<Food> food = FoodFactory::create(foodId);
    counter->data.foodWorktop->food[static_cast<size_t>(idx)] = food;
    const NodeRef& view = food->presentation.root;
    view->setParent(counter->presentation.root);
    view->setPosition(slotPosition(counter->presentation.orientation, idx));
    if (const Ref<Image> sprite = view->firstBelow<Image>()) {
        sprite->color = Color(1, 1, 1, 0);
        fadeTo(sprite, 1, FadeInSeconds);
    }
    return true;
}

Ref<Article> getFree(int& idx) {
    for (const Ref<Article>& counter : FoodWorktopMgr::data) {
        idx = getFreeIdx(counter);
        if (idx >= 0) return counter;
    }
    idx = -1;
    return nullptr;
}

int getFreeIdx(const Ref<Article>& article) {
    for (int idx = 0; idx < ComFoodWorktop::SlotCount; ++idx)
        if (!article->data.foodWorktop->food[static_cast<size_t>(idx)]) return idx;
    return -1;
}

Ref<Food> get2(const Ref<Article>& article, int idx) {
    return std::exchange(article->data.foodWorktop->food.at(static_cast<size_t>(idx)), nullptr);
}

} // namespace GameSim::FoodWorktopHelper
