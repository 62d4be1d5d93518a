/*
 * Forwards the scene component's start to `Init::exe` and its destruction to `Uninit::exe`.
 */
#include "GameMt/view/level/EntryGame.h"

#include "GameMt/view/level/Init.h"
#include "GameMt/view/level/Uninit.h"

namespace GameMt {

void EntryGame::start() { Init::exe(); }

void EntryGame::onDestroy() { Uninit::exe(); }

} // namespace GameMt
