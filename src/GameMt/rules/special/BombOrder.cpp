/*
 * Turns bombs into waves of cells by a breadth-first walk. The `add` overloads put a blast's first
 * items into `q`; `exe` then takes the whole queue as one wave and expands each item, which
 * refills `q` with the next wave until nothing is added. Lines go one cell further per wave, areas
 * flood to their neighbours, and a bomb that is reached adds its own blast to the same queue. The
 * planner only reads the board and hits nothing itself.
 */
#include "GameMt/rules/special/BombOrder.h"

#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/config/Gameplay.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/match/MatchFind.h"

namespace GameMt {

namespace {

constexpr const char* areaShape = "Rect5x5";

Coord stepOf(BombOrderDir dir) {
    switch (dir) {
    case BombOrderDir::Up: return Coord::Up;
    case BombOrderDir::Down: return Coord::Down;
    case BombOrderDir::Left: return Coord::Left;
    case BombOrderDir::Right: return Coord::Right;
    case BombOrderDir::None: break;
    }
    return {};
}

} // namespace

BombOrderCalc& BombOrderCalc::ins() {
    static BombOrderCalc calc;
    return calc;
}

void BombOrderCalc::queueLine(Cell& from, Coord step, BombOrderDir dir, int id) {
    // A line ends at the first coordinate without a cell, here as well as in `expand`.
    if (Cell* next = MapHelper::getCell(from.coord + step))
        q.push_back({.cell = next, .skillType = SkillType::None, .dir = dir, .id = id});
}

void BombOrderCalc::add(Cell& cell, SkillType skillType) {
    const int id = IdGen::ins().get();
    switch (skillType) {
    case SkillType::BombV:
        queueLine(cell, Coord::Up, BombOrderDir::Up, id);
        queueLine(cell, Coord::Down, BombOrderDir::Down, id);
        break;
    case SkillType::BombCross:
        queueLine(cell, Coord::Up, BombOrderDir::Up, id);
        queueLine(cell, Coord::Down, BombOrderDir::Down, id);
        queueLine(cell, Coord::Left, BombOrderDir::Left, id);
        queueLine(cell, Coord::Right, BombOrderDir::Right, id);
        break;
    case SkillType::BombH:
        queueLine(cell, Coord::Left, BombOrderDir::Left, id);
        queueLine(cell, Coord::Right, BombOrderDir::Right, id);
        break;
    case SkillType::BombArea: add(cell, areaShape); break;
    case SkillType::BombFull: add(cell, fullShape); break;
    default: return;
    }
    // The bomb's own cell joins the same wave as its first arms. A BombV at (3,4) queues (3,5),
    // (3,3) and then (3,4) as one wave; the next holds (3,6) and (3,2).
    q.push_back({.cell = &cell, .skillType = skillType, .id = id});
}

void BombOrderCalc::add(Cell& cell, const std::string& shapeName) {
    auto scope = std::make_shared<BombOrderItem::ScopeExpand>();
    if (shapeName == fullShape) {
        scope->isfull = true;
    } else {
        const std::vector<Coord>& offsets = MgrShape::ins().shapes.at(shapeName).coords;
        // The set must exist even when no cell matches, because `expand2` reads it for every area
        // that is not full.
        scope->cells.emplace();
        for (const Cell* inShape : ShapeMatch::getCells2(Map::ins(), cell.coord, offsets))
            scope->cells->insert(inShape->coord);
    }
    q.push_back(
        {.cell = &cell, .skillType = SkillType::None, .scopeExpand = std::move(scope), .id = IdGen::ins().get()});
}

const BombLayers& BombOrderCalc::exe() {
    layers.clear();
    temp.clear();
    while (!q.empty()) {
        // Expanding pushes into `q`, so the wave is moved aside and the queue emptied first; what
        // is pushed from here on belongs to the next wave.
        temp.assign(q.begin(), q.end());
        q.clear();
        layers.push_back(temp);
        for (const BombOrderItem& item : temp) expand(item);
    }
    set.clear();
    temp.clear();
    return layers;
}

void BombOrderCalc::expand(const BombOrderItem& item) {
    expand(*item.cell, item.dir, item.id);
    expandBomb(item);
    expand2(item);
}

void BombOrderCalc::expand(const Cell& cell, BombOrderDir dir, int id) {
    if (dir == BombOrderDir::None) return;
    if (Cell* next = MapHelper::getCell(cell.coord + stepOf(dir)))
        q.push_back({.cell = next, .skillType = SkillType::None, .dir = dir, .id = id});
}

void BombOrderCalc::expandBomb(const BombOrderItem& item) {
    Entity* piece = item.cell->entity;
    // A piece is examined once per run, so two bombs in each other's reach do not set each other
    // off for ever. A piece held by a block is marked too and is not looked at again in this run.
    if (!piece || !set.insert(piece).second) return;
    if (!ActivateCombine::hasBlock(*item.cell)) add(*item.cell, piece->skill.type);
}

void BombOrderCalc::expand2(const BombOrderItem& item) {
    BombOrderItem::ScopeExpand* scope = item.scopeExpand.get();
    if (!scope) return;
    for (const Coord around : CoordExpand::exe8Clockwise(item.cell->coord)) {
        Cell* next = MapHelper::getCell(around);
        // The order of the tests matters: a full-board scope has no `cells` to read, and `m` takes
        // only accepted cells. The items share `m`, so a cell reached from two sides is queued by
        // the first alone.
        if (!next || (!scope->isfull && !scope->cells->contains(around)) || !scope->m.insert(around).second) continue;
        q.push_back({.cell = next, .skillType = SkillType::None, .scopeExpand = item.scopeExpand, .id = item.id});
    }
}

void BombOrderCalc::clear() {
    q.clear();
    layers.clear();
    temp.clear();
    set.clear();
}

} // namespace GameMt
