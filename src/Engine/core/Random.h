// Seeded chance with our own range mapping, so that one seed gives one game on every platform.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : state(seed) {}
    /// The game's shared source. Main thread only.
    static Random& global();

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int range(int min, int max);
    float range(float min, float max);
    uint64_t next();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list.at(static_cast<size_t>(range(0, static_cast<int>(list.size()))));
    }

private:
    uint64_t state;
};

} // namespace Engine
