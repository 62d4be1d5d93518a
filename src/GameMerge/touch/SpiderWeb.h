// Spider webs over board items: a webbed item is greyed and held fast until the player pays to free it.
#pragma once

#include "GameMerge/board/Entity.h"

namespace GameMerge::SpiderWeb {

/// Greys the item's view and lays the web over it.
void add(const EntityPtr& e);
/// The item is free at once; the web fades and the colour comes back over a second.
void remove(const EntityPtr& e);

} // namespace GameMerge::SpiderWeb
