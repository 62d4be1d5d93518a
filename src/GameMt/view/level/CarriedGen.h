// The boosters that the player carries into a level: a tray brings them in and each flies onto a plain piece of the
// board and takes its place, before the first move flow resolves the board.
#pragma once

#include <vector>

#include "Engine/core/Ref.h"

namespace GameMt {

struct Cell;
struct Entity;

namespace Ui {
class UiBooster;
}

namespace CarriedGen {

/// Runs once every booster has landed, or at once when none was carried; the level start sets it.
inline Engine::Action onComplete;

/// The whole arrival; with nothing carried only `onComplete` runs.
void exe();
/// Uncovered plain pieces' cells, stirred by the rules' source of chance so that a seed gives the same cells.
std::vector<Cell*> getTargetCells();
/// One piece for each carried id that the entity table knows, in the order the ids were added, at most `max`.
std::vector<Entity*> genEntities(size_t max);
/// The pieces' views side by side in the tray's row.
void put(const Engine::Ref<Ui::UiBooster>& carrier, const std::vector<Entity*>& entities);
/// Piece i flies to cell i, one after another.
void jumpToBoard(const std::vector<Entity*>& entities, const std::vector<Cell*>& cells);
void entityFly(Entity& entity, Cell& cell, const Engine::Action& onComplete);
/// The booster takes the place of the cell's piece, which goes back to the pool.
void entityReplace(Entity& entity, Cell& cell);

} // namespace CarriedGen

} // namespace GameMt
