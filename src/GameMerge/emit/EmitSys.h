// The regeneration of emitter charges, caught up at the scene's start and then once a second.
#pragma once

#include "GameMerge/board/Entity.h"

namespace GameMerge::EmitSys {

/// Every board emitter whose charges are not full.
void update();
/// Gives back one charge per whole period since `cdTime2`, carrying the part of a period already run.
void recover(Entity& e);

} // namespace GameMerge::EmitSys
