// Where each cell of the grid stands on the board: the smallest rectangle around the playable cells is centred on
// the board's origin, one cell a step.
#pragma once

namespace GameMt::MapLayout {

/// After the level is loaded, before the board is drawn.
void center();
/// The columns and rows of the cells without a blocker; `top` is the lowest row index and `bottom` the highest.
/// With no such cell they stay at 999, -1, 999, -1.
void getCoordRect(int& left, int& right, int& top, int& bottom);
void center2();
/// The same layout through the rules' cell positions.
void center1();

} // namespace GameMt::MapLayout
