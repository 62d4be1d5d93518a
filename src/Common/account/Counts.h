// The small counters that the account and other gauges are made of.
#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>

namespace Common {

struct CurrentMax {
    void setCurrentAsMax() { current = max; }
    void setCurrentAndMax(int value) { current = max = value; }

    int current = 0;
    int max = 0;
};

/// Counts by key, in the order the keys were first entered: the save files list them so.
template <class Key>
struct ObjectCount {
    /// An absent key reads 0 and stays absent.
    int get(const Key& id) const {
        const auto found = data.find(id);
        return found == data.end() ? 0 : found->second;
    }
    void set(const Key& id, int n) { data[id] = std::max(0, n); }
    /// Does not clamp: a negative `n` may leave a negative count.
    void add(const Key& id, int n) { data[id] += n; }
    /// An absent key stays absent.
    void subtract(const Key& id, int n) {
        if (data.contains(id)) set(id, get(id) - n);
    }

    tsl::ordered_map<Key, int> data;
};

} // namespace Common
