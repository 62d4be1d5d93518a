// The level's sources of chance, and the shuffles built on them.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Engine/core/Random.h"

namespace GameMt {

/// Starts from the game's shared source, so that one seed of the process gives one game.
class Rnd {
public:
    int range(int minInclusive, int maxExclusive) { return random.range(minInclusive, maxExclusive); }
    void init(int seed) { random = Engine::Random(static_cast<uint64_t>(seed)); }

private:
    Engine::Random random{Engine::Random::global().next()};
};

/// What the rules draw from; a level may seed it.
namespace RndLogic {
Rnd& ins();
/// The level start: a level's own seed replaces the sequence; without one the sequence goes on from the level
/// before, and the first level takes its start from the game's shared source here rather than at some later draw.
void seedForLevel(std::optional<int> seed);
} // namespace RndLogic

/// For what is only shown, so that it does not disturb the rules.
namespace Rnd2 {
Rnd& ins();
}

namespace Shuffle {

/// Swaps each of the first `count` items with a random one.
template <class T>
void swapFirst(std::vector<T>& list, size_t count) {
    for (size_t i = 0; i < count; ++i)
        std::swap(list[i], list[RndLogic::ins().range(0, static_cast<int>(list.size()))]);
}

/// Stirs half of the list: enough where items are then taken from the front.
template <class T>
void exe(std::vector<T>& list) {
    swapFirst(list, list.size() / 2);
}

template <class T>
void exe2(std::vector<T>& list) {
    swapFirst(list, list.size());
}

} // namespace Shuffle

} // namespace GameMt
