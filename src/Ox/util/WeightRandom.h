// A weighted choice among text ids.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Random.h"

namespace Ox {

class WeightRandom {
public:
    struct Item {
        std::string id;
        int weight = 0;
        /// The draws from `min` up to but not including `max` select it.
        int min = 0;
        int max = 0;
    };

    /// An id added twice owns two ranges.
    void add(std::string id, int probability);
    void reset() { *this = {}; }
    /// An item's chance is its weight over the sum. Nothing when no item has weight. The item stays.
    std::optional<std::string> extract(Engine::Random& source = Engine::Random::global()) const;

    /// In the order of adding.
    std::vector<Item> items;
    int weightCount = 0;
};

} // namespace Ox
