// The small counters that the account is made of.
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

template <class Key>
struct ObjectCount {
    int get(const Key& id) const { return data.contains(id) ? data.at(id) : 0; }
    void set(const Key& id, int n) { data[id] = std::max(0, n); }
    /// Does not clamp.
    void add(const Key& id, int n) { data[id] += n; }
    /// An absent key stays absent.
    void subtract(const Key& id, int n) {
        if (data.contains(id)) set(id, get(id) - n);
    }

    tsl::ordered_map<Key, int> data;
};

} // namespace Common
