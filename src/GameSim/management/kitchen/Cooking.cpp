// The cooking devices: taking orders, and the loop that works through them.
#include <algorithm>

#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/kitchen/Kitchen.h"

namespace GameSim {
namespace {

using State = ComMakeFood::State;

size_t queueLength(const Ref<Article>& device) { return device->data.makeFood->queue.size(); }

} // namespace

bool MakeFoodArticleMgr::has(ArticleType facility) {
    return std::ranges::any_of(data, [&](const Ref<Article>& device) { return device->data.type == facility; });
}

void MakeFood::exe(const std::string& foodId) {
    const ArticleType facility = CfgFood::data.at(foodId).makingFacility;
    if (facility == ArticleType::None) return;
    Ref<Article> leastBusy;
    for (const Ref<Article>& device : MakeFoodArticleMgr::data)
        if (device->data.type == facility && (!leastBusy || queueLength(device) < queueLength(leastBusy)))
            leastBusy = device;
    if (leastBusy) leastBusy->data.makeFood->queue.push_back(foodId);
}

void MakeFoodArticleSys::start() { sequence().wait(TickSeconds).call(update).loop(); }

void MakeFoodArticleSys::update() {
    // A dish that finishes may start the next one, and a device may be replaced meanwhile.
    const Articles devices = MakeFoodArticleMgr::data;
    for (const Ref<Article>& device : devices)
        if (device) handle(device);
}

void MakeFoodArticleSys::handle(const Ref<Article>& device) {
    switch (device->data.makeFood->state) {
    case State::Nonworking: handleWorkQueue(device); break;
    case State::Completed: handleComplete(device); break;
    case State::Working: break;
    }
}

void MakeFoodArticleSys::handleWorkQueue(const Ref<Article>& device) {
    ComMakeFood& cooking = *device->data.makeFood;
    if (cooking.queue.empty()) return;
    cooking.state = State::Working;
    const float seconds = CfgFood::data.at(cooking.queue.front()).makingDuration;
    cooking.countdown = after(device->presentation.root, seconds, [device] {
        device->data.makeFood->state = State::Completed;
        handleComplete(device);
    });
    cooking.countdown.timeScale(MakeFood::UnattendedTimeScale);
}

void MakeFoodArticleSys::handleComplete(const Ref<Article>& device) {
    ComMakeFood& cooking = *device->data.makeFood;
    if (!FoodWorktopHelper::put(cooking.queue.front())) return;
    cooking.queue.pop_front();
    cooking.state = State::Nonworking;
    handleWorkQueue(device);
}

} // namespace GameSim
