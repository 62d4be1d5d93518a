/*
 * Holds the board and answers where things are on it. Lookups go through one bounds-checked
 * function that gives null off the board, and the walks, hit tests and cell tests build on it or
 * on the rows themselves. Cells and entities point at each other with plain pointers, while the
 * map owns both, so the bind and unbind functions have to keep the two directions in step. A piece
 * of 2 x 2 cells is bound in its home cell first and then spread over the other three.
 */
#include "GameMt/rules/board/Map.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/MapNode.h"

namespace GameMt {

Map::Map() = default;
Map::~Map() = default;

Map& Map::ins() {
    static Map map;
    return map;
}

void Map::init() {
    for (int y = 0; y < mapHeight; ++y) {
        std::vector<std::unique_ptr<Cell>>& row = data.emplace_back();
        // A cell's coordinate equals its place in the grid, data[y][x]. This holds only when the
        // rows start out empty.
        for (int x = 0; x < mapWidth; ++x) row.push_back(std::make_unique<Cell>(Cell{.coord = {x, y}}));
    }
}

void Map::clear() {
    data.clear();
    emitter.clear();
    // The pool only points at the entities that go now.
    EntityCache::ins().clear();
    entities.clear();
}

namespace {

Cell* cellOf(const Map& map, int x, int y) {
    // The row count is tested before data[0] is read, so an empty board gives null for every
    // place.
    if (x < 0 || y < 0 || y >= static_cast<int>(map.data.size()) || x >= static_cast<int>(map.data[0].size()))
        return nullptr;
    return map.data[y][x].get();
}

} // namespace

bool MapHelper::isValid(int x, int y) { return cellOf(Map::ins(), x, y) != nullptr; }
bool MapHelper::isValid(Coord coord) { return isValid(coord.x, coord.y); }
Cell* MapHelper::getCell(int x, int y) { return cellOf(Map::ins(), x, y); }
Cell* MapHelper::getCell(Coord coord) { return getCell(coord.x, coord.y); }
Cell* MapHelper::getCell(const Map& map, Coord coord) { return cellOf(map, coord.x, coord.y); }

std::unique_ptr<Map> Map::copyMainPieces(std::unordered_map<const Entity*, Entity*>& originals) {
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<Map> copy(new Map());
    originals.clear();
    std::unordered_map<const Entity*, Entity*> copies;
    for (const auto& row : ins().data) {
        std::vector<std::unique_ptr<Cell>>& copyRow = copy->data.emplace_back();
        for (const auto& cell : row) {
            Cell& copyCell = *copyRow.emplace_back(std::make_unique<Cell>(Cell{.coord = cell->coord}));
            // The covers decide whether a piece may be tapped.
            for (const Entity* layer : cell->entityLayers) {
                Entity& cover = *copy->entities.emplace_back(std::make_unique<Entity>());
                cover.kindId = layer->kindId;
                cover.life = layer->life;
                cover.cell = &copyCell;
                copyCell.entityLayers.push_back(&cover);
            }
            Entity* piece = cell->entity;
            if (!piece) continue;
            // The first visit to a piece inserts a null entry and fills it through this reference;
            // the other cells of the same piece then find the finished copy.
            Entity*& twin = copies[piece];
            if (!twin) {
                twin = copy->entities.emplace_back(std::make_unique<Entity>()).get();
                twin->kindId = piece->kindId;
                twin->fall = piece->fall;
                twin->swap = piece->swap;
                twin->match = piece->match;
                // Only the type of the skill is carried over; the rest of the copy's skill keeps
                // its defaults.
                twin->skill.type = piece->skill.type;
                twin->life = piece->life;
                originals[twin] = piece;
            }
            // Several cells of a 2 x 2 piece hold the one copy, as they hold the one piece.
            copyCell.entity = twin;
            // Only the home cell passes this test, so the copy of a larger piece points at the
            // same corner as the live one.
            if (piece->cell == cell.get()) twin->cell = &copyCell;
        }
    }
    return copy;
}

void MapTraversal::allCells(const std::function<void(Cell&)>& action) {
    for (auto& row : Map::ins().data)
        for (auto& cell : row) action(*cell);
}

void MapTraversal::allCellsWhile(const std::function<bool(Cell&)>& action) {
    for (auto& row : Map::ins().data)
        for (auto& cell : row)
            if (!action(*cell)) return;
}

void MapTraversal::allCellsTopBottom(const std::function<void(Cell&)>& action) {
    auto& rows = Map::ins().data;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        for (auto& cell : *row) action(*cell);
}

void MapTraversal::allEntities(const std::function<void(Entity&)>& action) {
    allCells([&](Cell& cell) {
        if (cell.entity) action(*cell.entity);
    });
}

Engine::Vec2 MapCoordCalc::toPos(Coord coord) {
    // Cell (2, 0) has its centre at x = 78 * 2 + 39 = 195 and y = 39.
    return {float(MapInfo::tileWidth * coord.x + MapInfo::tileWidthHalf),
            float(MapInfo::tileHeight * coord.y + MapInfo::tileHeightHalf)};
}

Coord MapCoordCalc::toCoord(Engine::Vec3 world) {
    // The point is taken into the main pieces' layer first, so moving or scaling the board does
    // not change the answer. A local x of 200 then gives 200 / 78, cut to column 2.
    const Engine::Vec3 local = MapNode::ins().entityLayer0->toLocal(world);
    return {static_cast<int>(local.x / MapInfo::tileWidth), static_cast<int>(local.y / MapInfo::tileHeight)};
}

Cell* CellHitTest::exe(Engine::Vec2 localPoint) {
    Cell* hit = nullptr;
    MapTraversal::allCellsWhile([&](Cell& cell) {
        const Engine::Vec2 centre(cell.presentation.localPos);
        // A centre at x = 39 covers 0 up to but not including 78, so a point on the border of two
        // neighbouring tiles belongs to one of them only.
        const float left = centre.x - MapInfo::tileWidthHalf, bottom = centre.y - MapInfo::tileHeightHalf;
        if (localPoint.x >= left && localPoint.x < left + MapInfo::tileWidth && localPoint.y >= bottom &&
            localPoint.y < bottom + MapInfo::tileHeight)
            hit = &cell;
        return hit == nullptr;
    });
    return hit;
}

Cell* CellHitTest::exe3d(Engine::Vec2 canvasPoint) {
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    if (!camera) return nullptr;
    // Only the node that the ray meets first is considered. If it lies outside every main piece's
    // view, the result is null, even with a piece behind it.
    const Engine::NodeRef hit = Engine::raycast(camera->rayThrough(canvasPoint));
    if (!hit) return nullptr;
    Cell* found = nullptr;
    MapTraversal::allCellsWhile([&](Cell& cell) {
        // The choice between a stored node and an empty one yields a temporary copy, which this
        // reference keeps alive until the end of the call.
        const Engine::NodeRef& view = cell.entity ? cell.entity->presentation.root : Engine::NodeRef();
        if (view && hit->isInside(*view)) found = &cell;
        return found == nullptr;
    });
    return found;
}

const std::vector<Entity*>& CellEntityHelper::getAllEntitis(const Cell& cell) {
    static std::vector<Entity*> all;
    // Upper layers are stored lowest first, hence the reversal. With covers A and B (B on top),
    // piece P and pad N the list is B, A, P, N.
    all.assign(cell.entityLayers.rbegin(), cell.entityLayers.rend());
    if (cell.entity) all.push_back(cell.entity);
    all.insert(all.end(), cell.entityLayersNegative.begin(), cell.entityLayersNegative.end());
    return all;
}

bool CellTest::test1(const Map& map, int x, int y) {
    const Cell* cell = cellOf(map, x, y);
    return !cell || !cell->entity || !cell->entity->fall.enabled;
}

bool CellTest::test2(const Map& map, int x, int y) {
    // Unlike test4, this looks at the locks too, so a locked piece that could otherwise fall
    // passes both tests.
    const Cell* cell = cellOf(map, x, y);
    return cell && cell->entity && (!cell->entity->fall.enabled || cell->entity->fall.lockCount > 0);
}

bool CellTest::test3(const Map& map, int x, int y) {
    return std::ranges::any_of(map.emitter, [&](const auto& emitter) { return emitter->coord == Coord{x, y}; });
}

bool CellTest::test4(const Map& map, int x, int y) {
    const Cell* cell = cellOf(map, x, y);
    return cell && cell->entity && cell->entity->fall.enabled;
}

bool CellTest::test5(const Map& map, int x, int y) {
    // The climb starts at (x, y) itself and ends at the top edge at the latest. In each cell the
    // piece is looked at before the emitter, so a piece standing on an emitter's cell decides. Two
    // empty cells under a fixed piece give true; an emitter in either of them gives false. Locks
    // are not considered.
    for (;; ++y) {
        const Cell* cell = cellOf(map, x, y);
        if (!cell) return true;
        if (cell->entity) return !cell->entity->fall.enabled;
        if (test3(map, x, y)) return false;
    }
}

bool CellTest::testPortal(const Map& map, int x, int y) {
    const Cell* cell = cellOf(map, x, y);
    // Cells are compared by address, so a copied board's cell with the exit's coordinate does not
    // match.
    return cell &&
           std::ranges::any_of(PortalMgr::ins().data, [&](const auto& portal) { return portal->cell2 == cell; });
}

bool CellTest::isEmpy(const Map& map, int x, int y) {
    const Cell* cell = cellOf(map, x, y);
    return !cell || !cell->entity;
}

void EntityCellRelation::bind(Entity& entity, Cell& cell) {
    cell.entity = &entity;
    entity.cell = &cell;
}

void EntityCellRelation::unbind(Entity& entity) {
    // Kept in a local because entity.cell may be null by the time the layer lists are searched.
    Cell* cell = entity.cell;
    if (!cell) return;
    // The slot is emptied only if it still holds this entity, so a piece bound there since then
    // stays.
    if (cell->entity == &entity) {
        cell->entity = nullptr;
        entity.cell = nullptr;
    }
    bool inLayer = false;
    for (std::vector<Entity*>* layer : {&cell->entityLayers, &cell->entityLayersNegative})
        inLayer |= std::erase(*layer, &entity) > 0;
    if (inLayer) entity.cell = nullptr;
}

namespace {

/// The other three cells of the 2 x 2 block whose bottom-left is `cell`.
std::array<Cell*, 3> blockOf(const Entity& entity) {
    // The entity's cell must be set; bind checks that before it calls. The block is looked up
    // before any slot is changed, so a piece in the last column or top row throws with the board
    // as it was.
    const Coord at = entity.cell->coord;
    std::array<Cell*, 3> block{MapHelper::getCell(at + Coord::Right), MapHelper::getCell(at + Coord::Up),
                               MapHelper::getCell(at + Coord::Up + Coord::Right)};
    if (std::ranges::count(block, nullptr))
        throw std::runtime_error(entity.kindId + " at " + at.toString() + " fills 2 x 2 cells and runs off the board");
    return block;
}

} // namespace

void EntityCellRelation2::bind(Entity& entity) {
    if (!entity.cell) return;
    if (entity.skill.type == SkillType::Coalition_01 && entity.coalition) {
        const std::array<Cell*, 3> block = blockOf(entity);
        const std::vector<Entity*>& members = entity.coalition->members;
        // Member 1 takes over the main slot of the entity's own cell, and members 2 to 4 take the
        // right, upper and upper right cells. The list therefore needs five entries, or at()
        // throws.
        EntityCellRelation::bind(*members.at(1), *entity.cell);
        for (size_t i = 0; i < block.size(); ++i) EntityCellRelation::bind(*members.at(i + 2), *block[i]);
    } else if (entity.skill.type == SkillType::MultiCell_01) {
        const std::array<Cell*, 3> block = blockOf(entity);
        entity.cellsExpanded.emplace(block.begin(), block.end());
        // Only the slots change here; entity.cell stays at the bottom-left cell, which marks the
        // home of the piece.
        for (Cell* cell : block) cell->entity = &entity;
    }
}

void EntityCellRelation2::unbind(Entity& entity) {
    // The slots are emptied without a look at what they hold, so this has to run before new pieces
    // are bound there. The home cell of a MultiCell_01 piece is not among them;
    // EntityCellRelation::unbind empties that one.
    if (entity.cellsExpanded)
        for (Cell* cell : *entity.cellsExpanded) cell->entity = nullptr;
    if (entity.coalition)
        for (size_t i = 1; i < entity.coalition->members.size(); ++i)
            if (Cell* cell = entity.coalition->members[i]->cell) cell->entity = nullptr;
}

} // namespace GameMt
