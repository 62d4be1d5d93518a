// The serving counters and their slots.
#include <utility>

#include "Engine/anim/Particles.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/bubbles/DiningBubbles.h"
#include "GameSim/world/ai/WaiterJobs.h"
#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim::FoodWorktopHelper {
namespace {

// The world position is converted into the ground's own space, where the effect is placed and
// moved, and z is flattened to 0.
Vec3 onGround(const NodeRef& node, float above) {
    const Vec3 position = WorldNode::ins().ground->toLocal(node->worldPosition());
    return {position.x, position.y + above, 0};
}

// Cubic Bézier: t = 0 gives `a` and t = 1 gives `d` exactly, while `b` and `c` only pull the curve
// towards them.
Vec3 bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

} // namespace

void effectFly(const Food& food, const Role& customer) {
    constexpr int LowestArc = 300, HighestArcExclusive = 600, PathPoints = 5;
    constexpr float Speed = 800, LingerSeconds = 3;
    const auto found = Prefab::ins().effect.find("FoodFly");
    if (found == Prefab::ins().effect.end()) return;

    const Vec3 start = onGround(food.presentation.root, 30);
    const Vec3 end = onGround(customer.presentation.root, 50);
    const float riseArc = static_cast<float>(Random::global().range(LowestArc, HighestArcExclusive));
    const float fallArc = static_cast<float>(Random::global().range(LowestArc, HighestArcExclusive));
    // The two control points sit 30% and 70% of the way along, each lifted by its own random
    // amount. From (0, 0) to (1000, 0) with a `riseArc` of 400, the first one is (300, 400).
    const Vec3 rise = start + 0.3f * (end - start) + Vec3(0, riseArc, 0);
    const Vec3 fall = start + 0.7f * (end - start) + Vec3(0, fallArc, 0);
    // The effect is already placed at `start`, so sampling begins at t = 0.2; the fifth point, t =
    // 1, lands on `end`.
    std::vector<Vec3> path;
    for (int i = 1; i <= PathPoints; ++i)
        path.push_back(bezier(start, rise, fall, end, static_cast<float>(i) / PathPoints));

    const NodeRef effect = found->second->copy(WorldNode::ins().ground);
    effect->setActive(true);
    effect->setPosition(start);
    moveAlong(effect, std::move(path), Speed).speedBased().ease(Ease::Linear).onComplete([effect] {
        // The emitters stop on arrival, but the node stays for three more seconds so that sparks
        // already in the air are not cut off.
        for (const Ref<Particles>& emitter : effect->allBelow<Particles>()) emitter->stop();
        after(effect, LingerSeconds, [effect] { effect->destroy(); });
    });
}

// Any orientation other than 4 uses the down-left table. `idx` is not checked and must be 0 or 1.
Vec3 slotPosition(int orientation, int idx) {
    constexpr Vec3 FacingDownLeft[] = {{8, 57, -1}, {-45, 82, -1}};
    constexpr Vec3 FacingDownRight[] = {{47, 90, -1}, {-4.4f, 66, -1}};
    return orientation == 4 ? FacingDownRight[idx] : FacingDownLeft[idx];
}

bool put(const std::string& foodId) {
    constexpr float FadeInSeconds = 0.2f;
    int idx = 0;
    const Ref<Article> counter = getFree(idx);
    // Tested before the dish is created, so a full kitchen leaves no stray view behind.
    if (!counter) return false;

    // An id without a template throws here, before the slot is filled, so the slot stays free.
    const Ref<Food> food = FoodFactory::create(foodId);
    counter->data.foodWorktop->food[static_cast<size_t>(idx)] = food;
    const NodeRef& view = food->presentation.root;
    view->setParent(counter->presentation.root);
    view->setPosition(slotPosition(counter->presentation.orientation, idx));
    if (const Ref<Image> sprite = view->firstBelow<Image>()) {
        sprite->color = Color(1, 1, 1, 0);
        fadeTo(sprite, 1, FadeInSeconds);
    }
    Sound::foodReady();

    constexpr float BubbleAboveDish = 30;
    const Ref<UiFoodTake> bubble = FoodTakeUiCtrl::show(*counter, idx);
    const Vec3 slot = view->position();
    const Vec3 at = counter->presentation.root->position();
    // The dish's position is relative to its counter, so the two are added. With the counter at
    // (100, 200), orientation 4 and slot 0, the bubble goes to (147, 320), keeping the dish's z.
    bubble->root->setPosition(Vec3(at.x + slot.x, at.y + slot.y + BubbleAboveDish, slot.z));
    // The handler holds the counter and slot number, not the dish, so a tap serves whatever the
    // slot contains at that moment.
    bubble->btn->onClick.add([counter, idx] {
        if (!counter) return;
        Sound::clickFoodTake();
        get(counter, idx);
    });
    return true;
}

void get(const Ref<Article>& article, int idx) {
    FoodTakeUiCtrl::hide(*article, idx);
    // The slot is emptied before a customer is looked for, so it is free again whatever the
    // outcome. An already empty slot ends the call with only the bubble hidden.
    const Ref<Food> food = get2(article, idx);
    if (!food) return;
    const Ref<DiningTableSeat> seat = BringFood::findTarget(food->id);
    if (!seat) {
        food->clearAway();
        return;
    }
    Role& customer = *seat->role;
    // The flight starts from the dish's current position, so it is launched before the dish is
    // shown on the table.
    effectFly(*food, customer);
    DineFoodOnTable::show(customer, food);
    RoleCmd_Dine::flowEat(customer);
}

// `idx` is overwritten for each counter tried, and ends as -1 when all are full or none is placed.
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
    // The exchange empties the slot and returns its dish in one step, or null if it was empty;
    // `at` rejects an index out of range.
    return std::exchange(article->data.foodWorktop->food.at(static_cast<size_t>(idx)), nullptr);
}

} // namespace GameSim::FoodWorktopHelper
