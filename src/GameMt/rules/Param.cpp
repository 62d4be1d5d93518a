#include "GameMt/rules/Param.h"

namespace GameMt {

Param& Param::ins() {
    static Param param;
    return param;
}

GameRet& GameRet::ins() {
    static GameRet result;
    return result;
}

} // namespace GameMt
