#include "GameSim/management/progress/GameRetHandler.h"

#include "GameMt/rules/Param.h"

namespace GameSim {

void GameRetHandler::exe() { GameRetHandler_MatchThree::exe(); }

void GameRetHandler_MatchThree::exe() { GameMt::GameRet::ins().ret = GameMt::GameRetType::None; }

void GameRetHandler_MatchThree::win() {}

void GameRetHandler_Merge::exe() {}

} // namespace GameSim
