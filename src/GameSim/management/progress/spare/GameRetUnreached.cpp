// The results of a level that the restaurant start does not handle: nothing calls these, and they do nothing.
#include "GameSim/management/progress/GameRetHandler.h"

namespace GameSim {

void GameRetHandler::exe() { GameRetHandler_MatchThree::exe(); }

void GameRetHandler_MatchThree::win() {}

void GameRetHandler_Merge::exe() {}

} // namespace GameSim
