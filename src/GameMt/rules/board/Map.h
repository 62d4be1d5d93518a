// The board: an 11 x 11 grid of cells holding the level's entities, and the walks and lookups every rule uses.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/core/Math.h"
#include "GameMt/rules/Coord.h"
#include "GameMt/rules/board/Entity.h"
#include "GameMt/view/CellPresentation.h"

namespace GameMt {

struct Emitter;

struct Cell {
    Coord coord;
    /// The main piece, layer 0.
    Entity* entity = nullptr;
    /// Covers and locks stacked above the main piece, the lowest first.
    std::vector<Entity*> entityLayers;
    /// Pads under the main piece, the nearest first.
    std::vector<Entity*> entityLayersNegative;
    CellPresentation presentation;
};

/// Board-local units of the board's view.
namespace MapInfo {
inline constexpr int tileWidth = 78;
inline constexpr int tileHeight = 78;
inline constexpr int tileWidthHalf = 39;
inline constexpr int tileHeightHalf = 39;
} // namespace MapInfo

class Map {
public:
    static Map& ins();

    /// Appends the rows of new cells; it does not empty the board first.
    void init();
    /// The level's release: cells, emitters, the idle pool and every entity go.
    void clear();

    const int mapWidth = 11;
    const int mapHeight = 11;
    /// Row index is y, the bottom row first; cells are never moved once the grid is built.
    std::vector<std::vector<std::unique_ptr<Cell>>> data;
    std::vector<std::unique_ptr<Emitter>> emitter;
    /// Every entity made for the level, alive, dead or idle.
    std::vector<std::unique_ptr<Entity>> entities;

    /// A board of its own with the cells and copies of their main pieces and covers, for a search that must not touch
    /// the live one: no views, pads, emitters or pool. `originals` maps each main piece's copy to the live piece.
    static std::unique_ptr<Map> copyMainPieces(std::unordered_map<const Entity*, Entity*>& originals);
    ~Map();

private:
    Map();
};

namespace MapHelper {
bool isValid(int x, int y);
bool isValid(Coord coord);
/// Null off the board.
Cell* getCell(int x, int y);
Cell* getCell(Coord coord);
/// On a board other than the live one.
Cell* getCell(const Map& map, Coord coord);
} // namespace MapHelper

namespace MapTraversal {
/// Rows from the bottom up, x ascending.
void allCells(const std::function<void(Cell&)>& action);
/// Stops at the first call that returns false.
void allCellsWhile(const std::function<bool(Cell&)>& action);
/// Rows from the top down, x ascending: the drawing order.
void allCellsTopBottom(const std::function<void(Cell&)>& action);
/// Main entities only; a 2 x 2 piece once for each cell that it fills.
void allEntities(const std::function<void(Entity&)>& action);
} // namespace MapTraversal

namespace MapCoordCalc {
/// The tile centre in board-local units.
Engine::Vec2 toPos(Coord coord);
/// The tile under a world point, by the main pieces' layer; truncated toward zero, so the cells left of and below the
/// board's first row and column share its coordinate 0.
Coord toCoord(Engine::Vec3 world);
} // namespace MapCoordCalc

namespace CellHitTest {
/// The first cell whose tile, centred on its drawn position, holds the board-local point: left and bottom edges in,
/// right and top edges out.
Cell* exe(Engine::Vec2 localPoint);
/// The cell whose main piece's view the camera's ray through a canvas point hits first, or null.
Cell* exe3d(Engine::Vec2 canvasPoint);
} // namespace CellHitTest

namespace CellEntityHelper {
/// The cell's entities from the top down. One shared list, refilled by every call.
const std::vector<Entity*>& getAllEntitis(const Cell& cell);
} // namespace CellEntityHelper

/// Cell tests of the diagonal slide; each takes a place that may be off the board.
namespace CellTest {
/// Off the board, empty, or a piece that cannot fall.
bool test1(const Map& map, int x, int y);
/// A piece that cannot fall or is held.
bool test2(const Map& map, int x, int y);
/// An emitter stands there.
bool test3(const Map& map, int x, int y);
/// A piece that can fall.
bool test4(const Map& map, int x, int y);
/// Whether the first thing above is a fixed piece or the board's edge, rather than a piece that falls or an emitter.
bool test5(const Map& map, int x, int y);
/// The exit of a portal.
bool testPortal(const Map& map, int x, int y);
/// Off the board, or no main piece.
bool isEmpy(const Map& map, int x, int y);
} // namespace CellTest

namespace EntityCellRelation {
/// Does not unbind what was there.
void bind(Entity& entity, Cell& cell);
/// From the main slot or the layer lists of its cell.
void unbind(Entity& entity);
} // namespace EntityCellRelation

/// The further cells of 2 x 2 pieces.
namespace EntityCellRelation2 {
/// After `EntityCellRelation::bind`; the block must lie on the board.
void bind(Entity& entity);
/// Empties the further main slots; the entity keeps its lists and the members their cells.
void unbind(Entity& entity);
} // namespace EntityCellRelation2

} // namespace GameMt
