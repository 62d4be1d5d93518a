/*
 * Sets the shared level result back to None and nothing else.
 */
#include "GameSim/management/progress/GameRetHandler.h"

#include "GameMt/rules/Param.h"

namespace GameSim {

void GameRetHandler_MatchThree::exe() { GameMt::GameRet::ins().ret = GameMt::GameRetType::None; }

} // namespace GameSim
