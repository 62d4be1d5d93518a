/*
 * Lays weights end to end as ranges and returns the item whose range holds the draw.
 */
#include "Ox/util/WeightRandom.h"

namespace Ox {

void WeightRandom::add(std::string id, int probability) {
    // Weights 3, 0 and 2 give [0, 3), [3, 3) and [3, 5), so a draw of 3 selects the third.
    items.push_back({std::move(id), probability, weightCount, weightCount + probability});
    weightCount += probability;
}

std::optional<std::string> WeightRandom::extract(Engine::Random& source) const {
    const int draw = source.range(0, weightCount);
    for (const Item& item : items)
        if (item.min <= draw && draw < item.max) return item.id;
    return std::nullopt;
}

} // namespace Ox
