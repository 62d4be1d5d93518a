// Coming back from a level. A win has paid and saved by then, so the restaurant only forgets the result.
#pragma once

#include "GameMt/rules/Param.h"

namespace GameSim::GameRetHandler_MatchThree {

inline void exe() { GameMt::GameRet::ins().ret = GameMt::GameRetType::None; }

} // namespace GameSim::GameRetHandler_MatchThree
