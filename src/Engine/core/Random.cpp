#include "Engine/core/Random.h"

namespace Engine {

Random& Random::global() {
    static Random shared;
    return shared;
}

// SplitMix64: any seed is a good one, and the whole state is one number.
uint64_t Random::next() {
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>((next() >> 32) * span >> 32));
}

float Random::range(float min, float max) {
    const float unit = static_cast<float>(next() >> 40) / (1 << 24);
    return min + (max - min) * unit;
}

} // namespace Engine
