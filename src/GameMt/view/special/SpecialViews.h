// Hangs the special pieces' views on the rules' hooks for the length of a level: blasts, whirls, rainbows,
// formations and flights.
#pragma once

namespace GameMt::SpecialViews {

/// The level start, once the board is drawn.
void bind();
/// The level release.
void clear();

} // namespace GameMt::SpecialViews
