/*
 * Holds the single shared instance, built on the first call.
 */
#include "GameMerge/spare/GameRet.h"

namespace GameMerge {

GameRet& GameRet::ins() {
    static GameRet ret;
    return ret;
}

} // namespace GameMerge
