/*
 * Keeps two separate generators, each started from the game's shared source on first use.
 */
#include "GameMt/rules/Rnd.h"

namespace GameMt {

Rnd& RndLogic::ins() {
    static Rnd rnd;
    return rnd;
}

void RndLogic::seedForLevel(std::optional<int> seed) {
    Rnd& rnd = ins();
    if (seed) rnd.init(*seed);
}

Rnd& Rnd2::ins() {
    static Rnd rnd;
    return rnd;
}

} // namespace GameMt
