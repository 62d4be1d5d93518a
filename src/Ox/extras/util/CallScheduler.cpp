/*
 * Runs callbacks tick by tick from a list sorted by priority. add puts a new item in a waiting
 * list; call merges that list, drops the marked items, walks the rest and drops again. Adding and
 * removing therefore don't move entries while the walk is under way.
 */
#include "Ox/extras/util/CallScheduler.h"

#include <algorithm>

namespace Ox {

int CallScheduler::add(Fn fn, int priority, int numberOfTimes, int delay) {
    Item item = itemCache.get();
    item->fn = std::move(fn);
    item->priority = priority;
    item->numberOfTimes = numberOfTimes;
    item->delay = delay;
    item->id = id++;
    itemsToAdd.push_back(std::move(item));
    hasAdd = true;
    return itemsToAdd.back()->id;
}

int CallScheduler::addLoop(Fn fn, int priority, int delay) {
    return add(std::move(fn), priority, UpdateCallItem::Endless, delay);
}

int CallScheduler::addOnce(Fn fn, int priority, int delay) { return add(std::move(fn), priority, 1, delay); }

// Only marks the item, since erasing it here would shift the entries that a running call is still
// to visit.
void CallScheduler::remove(int wanted) {
    for (const std::vector<Item>* list : {&items, &itemsToAdd}) {
        const auto found = std::ranges::find(*list, wanted, [](const Item& item) { return item->id; });
        if (found != list->end()) {
            (*found)->remove = true;
            hasRemove = true;
            return;
        }
    }
}

void CallScheduler::clear() {
    items.clear();
    itemsToAdd.clear();
}

void CallScheduler::dropRemoved() {
    if (!hasRemove) return;
    std::erase_if(items, [](const Item& item) { return item->remove; });
    hasRemove = false;
}

void CallScheduler::call() {
    if (hasAdd) {
        items.insert(items.end(), itemsToAdd.begin(), itemsToAdd.end());
        // Stable, so that items of equal priority run in the order they were added.
        std::ranges::stable_sort(items, std::greater{}, [](const Item& item) { return item->priority; });
        itemsToAdd.clear();
        hasAdd = false;
    }
    dropRemoved();
    // By index, and holding each item, since a callback may clear the list under the walk.
    for (size_t i = 0; i < items.size(); ++i) {
        const Item item = items[i];
        // A delay of 2 uses up two ticks, and the first call comes on the third.
        if (item->delay > 0) {
            --item->delay;
            continue;
        }
        if (item->numberOfTimes > 0) {
            if (item->numberOfTimes == 1) {
                item->remove = true;
                hasRemove = true;
            }
            // Counted down before the call, so the callback of an item added for 3 calls sees 2, 1
            // and 0 left.
            --item->numberOfTimes;
        }
        if (item->fn) item->fn(*item);
    }
    dropRemoved();
}

} // namespace Ox
