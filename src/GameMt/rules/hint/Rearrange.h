// The reshuffle of a stuck board, automatic or by prop: the plain pieces trade cells at random until a move exists.
#pragma once

#include <functional>

namespace GameMt {

namespace RearrangeRandom {
/// The most arrangements tried before the reshuffle gives up.
inline constexpr int maxTries = 100;

/// Every plain piece that can fall trades cells with a random one; obstacles, special pieces and layers stay.
void random();
/// Arrangements until one has a move; on failure the pieces go back where they stood.
bool exe();
} // namespace RearrangeRandom

namespace Rearrange {
/// Runs once the reshuffle's animation has ended; the move flow resolves the board from there.
inline std::function<void()> onComplete;

/// False, with the board as it was, when no arrangement has a move.
bool exe();
} // namespace Rearrange

} // namespace GameMt
