// A list of calls run by its owner's tick: higher priority first, each after a number of skipped ticks and for a
// number of ticks, or without end.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Ox/extras/util/Cache.h"

namespace Ox {

struct UpdateCallItem {
    /// Calls left at which an item runs without end; 0 or less counts the same.
    static constexpr int Endless = -1;

    int id = 0;
    std::function<void(UpdateCallItem&)> fn;
    int priority = 0;
    /// Ticks still to skip before the first call.
    int delay = 0;
    int numberOfTimes = Endless;
    bool remove = false;
};

/// Main thread only. A callback may add and remove items: an item added waits for the next tick, one removed is
/// dropped at the end of this one.
class CallScheduler {
public:
    using Fn = std::function<void(UpdateCallItem&)>;

    /// Returns the item's id, 0 for the first.
    int add(Fn fn, int priority, int numberOfTimes, int delay);
    int addLoop(Fn fn, int priority, int delay);
    int addOnce(Fn fn, int priority, int delay);
    /// An unknown id does nothing.
    void remove(int id);
    void clear();
    /// One tick.
    void call();

private:
    using Item = std::shared_ptr<UpdateCallItem>;

    void dropRemoved();

    std::vector<Item> items;
    int id = 0;
    Cache<Item> itemCache{[] { return std::make_shared<UpdateCallItem>(); }};
    bool hasRemove = false;
    bool hasAdd = false;
    std::vector<Item> itemsToAdd;
};

} // namespace Ox
