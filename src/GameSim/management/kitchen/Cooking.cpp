// The cooking devices: taking orders, and the loop that works through them.
#include <algorithm>

#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/ui/bubbles/Bars.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

using State = ComMakeFood::State;

// The device must have its cooking part. The dish being cooked stays at the head of the queue
// until it is served, so it is counted too.
size_t queueLength(const Ref<Article>& device) { return device->data.makeFood->queue.size(); }

bool hasBar(const Article& device) {
    return device.data.userData.contains(std::string(ArticleUserData::MakeFoodProgressUi));
}

void showCount(const UiMakeFoodProgress& bar, const Article& device) {
    bar.count->setText(std::to_string(device.data.makeFood->queue.size()));
}

std::string caption(const char* key, const Article& device) {
    // Names the head of the queue, which must therefore not be empty.
    return Ox::StringTable::get(key, {{"Food", FoodStringHelper::getName(device.data.makeFood->queue.front())}});
}

} // namespace

bool MakeFoodArticleMgr::has(ArticleType facility) {
    return std::ranges::any_of(data, [&](const Ref<Article>& device) { return device->data.type == facility; });
}

void MakeFood::exe(const std::string& foodId) {
    // The dish must be in the table, as at() throws for an unknown id. An order is dropped when
    // its dish needs no facility or no device of that type stands.
    const ArticleType facility = CfgFood::data.at(foodId).makingFacility;
    if (facility == ArticleType::None) return;
    Ref<Article> leastBusy;
    // Strictly shorter wins, so a tie keeps the earlier device: with queues of 2, 1 and 1 the
    // second one takes the order.
    for (const Ref<Article>& device : MakeFoodArticleMgr::data)
        if (device->data.type == facility && (!leastBusy || queueLength(device) < queueLength(leastBusy)))
            leastBusy = device;
    if (!leastBusy) return;
    leastBusy->data.makeFood->queue.push_back(foodId);
    // A device without a bar gets its count when it starts the dish.
    if (hasBar(*leastBusy)) showCount(*MakeFoodProgressUi::get(*leastBusy), *leastBusy);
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
    // Nothing to do while cooking: the bar's callback moves the device on.
    case State::Working: break;
    }
}

void MakeFoodArticleSys::handleWorkQueue(const Ref<Article>& device) {
    ComMakeFood& cooking = *device->data.makeFood;
    if (cooking.queue.empty()) return;
    // Set before the bar starts, so the next tick does not start the same dish again.
    cooking.state = State::Working;
    const float seconds = CfgFood::data.at(cooking.queue.front()).makingDuration;
    // The bar is the timer: a chef at the device speeds it up through its tween.
    const Ref<UiMakeFoodProgress> bar = MakeFoodProgressUi::show(*device, seconds, [device] {
        if (!device) return;
        MakeFoodProgressUi::hide(*device);
        // Delivery is tried at once; if it fails, this state makes later ticks try again.
        device->data.makeFood->state = State::Completed;
        handleComplete(device);
    });
    showCount(*bar, *device);
    bar->text->setText(caption("Ui#Game2_Cooking", *device));
    cooking.countdown = bar->tween;
    // The table's duration holds at a time scale of 1; each dish starts at the unattended rate.
    cooking.countdown.timeScale(MakeFood::UnattendedTimeScale);
}

void MakeFoodArticleSys::handleComplete(const Ref<Article>& device) {
    ComMakeFood& cooking = *device->data.makeFood;
    // A failed put leaves both the head and the state as they are, so the dish is not lost and the
    // device starts no other.
    if (!FoodWorktopHelper::put(cooking.queue.front())) {
        // The dish waits on the device, done, until a counter has room; the loop tries again.
        if (!hasBar(*device)) return;
        const Ref<UiMakeFoodProgress> bar = MakeFoodProgressUi::get(*device);
        bar->stopCountdown();
        if (!bar->root->isActive()) bar->show();
        bar->text->setText(caption("Ui#Game2_Cooked", *device));
        return;
    }
    if (hasBar(*device)) MakeFoodProgressUi::hide(*device);
    cooking.queue.pop_front();
    // The state is reset before the next dish is started, which sets it to working again; the
    // other order would overwrite that. Starting here also saves the wait for the next tick.
    cooking.state = State::Nonworking;
    handleWorkQueue(device);
}

} // namespace GameSim
