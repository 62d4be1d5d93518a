// Whether a board item may be sold: the board must keep a way to go on producing.
#pragma once

#include "GameMerge/board/Entity.h"

namespace GameMerge::SellTest {

/// Whether the item may be sold now: never while webbed.
bool exe(const EntityPtr& e);
/// An item of an emitter line ("00", "10") is sold only while another of its line at its level or above stays.
bool test(const EntityPtr& e);

} // namespace GameMerge::SellTest
