// The cooking devices: taking orders, and the loop that works through them.
#include <algorithm>

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/ArticleType.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/ui/bubbles/KitchenBubbles.h"
#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/ai/Ai_Waiter.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim {
namespace {

using State = ComMakeFood::State;

constexpr float TickSeconds = 0.5f;
/// A chef at the device replaces it with the factor of their grade.
constexpr float UnattendedTimeScale = 2;

int queueLength(const Ref<Article>& device) { return static_cast<int>(device->data.makeFood->queue.size()); }

void caption(const Ref<Article>& device, std::string_view key) {
    MakeFoodProgressUi::get(device)->showDish(device->data.makeFood->queue.front(), key, queueLength(device));
}

void handleComplete(const Ref<Article>& device);

void handleWorkQueue(const Ref<Article>& device) {
    ComMakeFood& cooking = *device->data.makeFood;
    if (cooking.queue.empty()) return;
    cooking.state = State::Working;
    auto bar = MakeFoodProgressUi::show(device, CfgFood::data.at(cooking.queue.front()).makingDuration, [device] {
        device->data.makeFood->state = State::Completed;
        handleComplete(device);
    });
    bar->tween.timeScale(UnattendedTimeScale);
    caption(device, "Ui#Game2_MakeFood_Working");
}

void handleComplete(const Ref<Article>& device) {
    ComMakeFood& cooking = *device->data.makeFood;
    if (!FoodWorktopHelper::put(cooking.queue.front())) {
        caption(device, "Ui#Game2_MakeFood_Completed");
        return;
    }
    MakeFoodProgressUi::hide(device);
    cooking.queue.pop_front();
    cooking.state = State::Nonworking;
    handleWorkQueue(device);
}

} // namespace

bool MakeFoodArticleMgr::has(ArticleType facility) {
    return std::ranges::any_of(data, [&](const Ref<Article>& device) { return device->data.type == facility; });
}

void MakeFood::exe(const std::string& foodId) {
    // A customer whose preferences allow no dish orders nothing.
    if (foodId.empty()) return;
    ArticleType facility = CfgFood::data.at(foodId).makingFacility;
    Ref<Article> leastBusy;
    for (const Ref<Article>& device : MakeFoodArticleMgr::data)
        if (device->data.type == facility && (!leastBusy || queueLength(device) < queueLength(leastBusy)))
            leastBusy = device;
    if (!leastBusy) return;
    leastBusy->data.makeFood->queue.push_back(foodId);
    if (auto bar = MakeFoodProgressUi::get(leastBusy)) bar->count->setText(queueLength(leastBusy));
}

void MakeFoodArticleSys::start() { every(WorldNode::ins().root, TickSeconds, update); }

void MakeFoodArticleSys::update() {
    for (const Ref<Article>& device : MakeFoodArticleMgr::data) {
        switch (device->data.makeFood->state) {
        case State::Nonworking: handleWorkQueue(device); break;
        case State::Completed: handleComplete(device); break;
        case State::Working: break;
        }
    }
}

} // namespace GameSim
