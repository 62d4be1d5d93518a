// Draws the board once a level is laid out: the enclosed regions are found, framed and tiled, and the emitters,
// pieces, portals and belts are put in place.
#pragma once

#include <optional>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Node.h"
#include "GameMt/rules/Coord.h"
#include "GameMt/view/board/BorderFind.h"

namespace GameMt {

class Map;
struct Cell;
struct Conveyor;
struct ConveyorElem;

using Region = std::vector<Cell*>;

namespace MapDraw {
void exe();
/// Where the cell's tile stands, or its place where it has none.
Engine::Vec3 tilePos(const Cell& cell);
} // namespace MapDraw

namespace MapSearch {
/// The cells reachable from `start` without crossing a blocker. With `isBeset`, none when the area reaches the grid's
/// edge, as it is then not enclosed.
std::optional<Region> exe(Map& map, Coord start, bool isBeset);
} // namespace MapSearch

/// Border lines, outer and inner corners, and their shadows beneath everything on "bg".
namespace MapDrawBorder {
void exe(const std::vector<Region>& regions);
void exe2(const Region& region);
void line(const std::vector<BorderFindCell::Item>& items, const CornerFind::Ret& cornerInfo);
void corner(const CornerFind::Ret& cornerInfo);
/// Whether that outer corner of that cell has a corner piece.
bool test(const Cell* cell, int idx, const CornerFind::Ret& cornerInfo);
/// Pulls a line away from the ends where a corner piece stands: `b` the left end, `b2` the right.
void setBorderH(const Engine::NodeRef& node, bool b, bool b2);
/// `b` the top end, `b2` the bottom.
void setBorderV(const Engine::NodeRef& node, bool b, bool b2);
/// From a cell's centre to its corner; none for any other index.
Engine::Vec3 getOffset(int idx);
} // namespace MapDrawBorder

/// The two tile layers of every cell.
namespace MapDrawBg {
void exe(const std::vector<Region>& regions);
void exe2(const std::vector<Region>& regions);
/// One chequered tile a cell.
void exe1(const std::vector<Region>& regions);
} // namespace MapDrawBg

namespace MapDrawEmitter {
void exe();
} // namespace MapDrawEmitter

/// Puts every piece's view in its layer at its cell; also after an undo.
namespace MapDrawEntity {
void exe();
void entity();
void entity0(Cell& cell);
} // namespace MapDrawEntity

namespace MapDrawPortal {
inline constexpr const char* Effect = "Game/Effect/Misc/Portal";
void exe();
} // namespace MapDrawPortal

namespace MapDrawConveyor {
inline constexpr const char* Template = "Game/Entity/Misc/Conveyor";
void exe();
void loop(Conveyor& conveyor);
void oneway(Conveyor& conveyor);
void onewayMask(Conveyor& conveyor);
void onewayBody(Conveyor& conveyor);
Engine::NodeRef createMask(const Cell& cell);
/// One cell from `e2` towards `e1` and on beyond it.
Engine::Vec3 getPos(const ConveyorElem& e1, const ConveyorElem& e2);
/// 1 up, 2 right, 3 down, 4 left, 0 none.
int getDir(const Cell& c1, const Cell& c2);
/// An end of a one-way belt.
void setElem(int dir, ConveyorElem& elem);
void setElem(int dirLast, int dir, ConveyorElem& elem);
} // namespace MapDrawConveyor

} // namespace GameMt
