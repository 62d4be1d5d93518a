// The serving counters: their slots, and the player's pick-up.
#include <algorithm>
#include <utility>

#include "Common/effects/Bezier.h"
#include "Engine/anim/Particles.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/management/articles/ArticleAnim.h"
#include "GameSim/management/customers/CustomerFlow.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/bubbles/KitchenBubbles.h"
#include "GameSim/world/ai/WaiterJobs.h"
#include "GameSim/world/dining/Dine.h"
#include "GameSim/world/dining/DiningTable.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim::FoodWorktopHelper {
namespace {

constexpr Vec2 BubbleOverDish{0, 30};

/// In the counter's own space. A counter faces down-left or down-right.
Vec3 slotPosition(const Article& counter, int idx) {
    constexpr Vec3 FacingDownLeft[] = {{8, 57, -1}, {-45, 82, -1}};
    constexpr Vec3 FacingDownRight[] = {{47, 90, -1}, {-4.4f, 66, -1}};
    return counter.presentation.orientation == Orien::DownRight ? FacingDownRight[idx] : FacingDownLeft[idx];
}

Vec3 onGround(const NodeRef& node, float above) {
    Vec2 position = WorldNode::ins().ground->toLocal(node->worldPosition());
    return {position.x, position.y + above, ArticleEffect::EffectZ};
}

/// Sparks that arc from the counter to the customer.
void effectFly(const Food& food, const Role& customer) {
    constexpr int LowestArc = 300, HighestArc = 600, PathPoints = 5;
    constexpr float Speed = 800, LingerSeconds = 3;

    Vec3 start = onGround(food.presentation.root, 30);
    Vec3 end = onGround(customer.presentation.root, 50);
    auto controlPoint = [&](float along) {
        return glm::mix(start, end, along) + Vec3(0, Random::global().range(LowestArc, HighestArc), 0);
    };
    Vec3 rise = controlPoint(0.3f);
    Vec3 fall = controlPoint(0.7f);

    NodeRef effect = Prefab::ins().effect.at("FoodFly")->copy(WorldNode::ins().ground);
    effect->setPosition(start);
    moveAlong(effect, GameMt::Bezier::Bezier3Path(start, rise, fall, end, PathPoints), Speed)
        .speedBased()
        .ease(Ease::Linear)
        .onComplete([effect] {
            for (const auto& emitter : effect->allBelow<Particles>()) emitter->stop();
            after(effect, LingerSeconds, [effect] { effect->destroy(); });
        });
}

} // namespace

bool put(const std::string& foodId) {
    int idx = 0;
    Ref<Article> counter = getFree(idx);
    if (!counter) return false;

    Vec3 slot = slotPosition(*counter, idx);
    Ref<Food> food = FoodFactory::create(foodId);
    counter->data.foodWorktop->food[idx] = food;
    food->presentation.root->setParent(counter->presentation.root);
    food->presentation.root->setPosition(slot);
    food->fadeIn();
    Sound::foodReady();

    Ref<UiFoodTake> bubble = FoodTakeUiCtrl::show(counter, idx);
    bubble->placeOver(counter, Vec2(slot) + BubbleOverDish);
    bubble->btn->onClick.add([counter, idx] {
        Sound::clickFoodTake();
        get(counter, idx);
    });
    return true;
}

Ref<Article> getFree(int& idx) {
    for (const Ref<Article>& counter : FoodWorktopMgr::data) {
        idx = getFreeIdx(counter);
        if (idx >= 0) return counter;
    }
    return nullptr;
}

int getFreeIdx(const Ref<Article>& article) {
    for (int idx = 0; idx < ComFoodWorktop::SlotCount; ++idx)
        if (!article->data.foodWorktop->food[idx]) return idx;
    return -1;
}

void get(const Ref<Article>& article, int idx) {
    Ref<Food> food = get2(article, idx);
    Ref<DiningTableSeat> seat = BringFood::findTarget(food->id);
    if (!seat) {
        food->clearAway();
        return;
    }
    Role& customer = *seat->role;
    effectFly(*food, customer);
    DineFoodOnTable::show(customer, food);
    RoleCmd_Dine::flowEat(customer);
}

Ref<Food> get2(const Ref<Article>& article, int idx) {
    FoodTakeUiCtrl::hide(article, idx);
    return std::exchange(article->data.foodWorktop->food.at(idx), nullptr);
}

} // namespace GameSim::FoodWorktopHelper
