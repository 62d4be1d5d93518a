#include "GameMt/rules/Rnd.h"

namespace GameMt {

Rnd& RndLogic::ins() {
    static Rnd rnd;
    return rnd;
}

Rnd& Rnd2::ins() {
    static Rnd rnd;
    return rnd;
}

} // namespace GameMt
