/*
 * Places what brings pieces in or carries them along: emitter masks, portal effects with their
 * masks, and conveyor belts. A belt is drawn element by element, the piece chosen by the step into
 * a cell and the step out of it. Those steps come from comparing the coordinates of successive
 * elements, so the order of `elems` sets the direction of travel. Belt pieces and belt masks stand
 * at `tilePos`, so the tiles come first.
 */
#include <array>
#include <string>

#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/MaskFactory.h"
#include "GameMt/view/ResMgr.h"
#include "GameMt/view/board/MapDraw.h"

namespace GameMt {

using MapDraw::tilePos;

namespace {

constexpr float Half = MapInfo::tileHeightHalf;
constexpr float Tile = MapInfo::tileHeight;
/// New pieces drop in through a window a little below the emitter's cell.
constexpr Engine::Vec3 EmitterMaskOffset{0, -5, 0};

// The values are used as data: setElem makes a child's name from them and indexes `TurnPieces`
// with them less one. None is 0 and stands for two cells with no step between them.
enum Step { None, Up, Right, Down, Left };

Engine::NodeRef oneCellMask(const char* name, Engine::Vec3 pos) {
    Engine::NodeRef mask = MaskFactory::create();
    mask->name = name;
    mask->setParent(MapNode::ins().entityLayer0);
    mask->setPosition(pos);
    return mask;
}

/// The piece of a belt element by the step into it and the step out of it, each 1 to 4.
constexpr std::array<std::array<int, 4>, 4> TurnPieces{{
    {1, 5, 3, 10},
    {11, 2, 6, 4},
    {1, 12, 3, 7},
    {8, 2, 9, 4},
}};

std::string pieceName(int number) { return "Conveyor1Cell" + std::to_string(number); }

/// A copy of the belt template's child under "bg" at the element's tile; it becomes the element's root.
void placePiece(const std::string& name, ConveyorElem& elem) {
    const Engine::NodeRef belt = ResMgr::getGo(MapDrawConveyor::Template);
    const Engine::NodeRef piece = belt ? belt->tryFind(name) : nullptr;
    // Without the template or the named child, the element's root stays as it was.
    if (!piece) return;
    const Engine::NodeRef copy = piece->copy(MapNode::ins().bg);
    copy->setPosition(tilePos(*elem.cell));
    elem.presentation.root = copy;
}

} // namespace

void MapDrawEmitter::exe() {
    for (const std::unique_ptr<Emitter>& emitter : Map::ins().emitter) {
        const Engine::NodeRef& mask = emitter->presentation.mask;
        const Cell* cell = MapHelper::getCell(emitter->coord);
        if (!mask || !cell) continue;
        mask->setParent(MapNode::ins().entityLayer0);
        mask->setPosition(cell->presentation.localPos + EmitterMaskOffset);
    }
}

void MapDrawPortal::exe() {
    for (const std::unique_ptr<Portal>& portal : PortalMgr::ins().data) {
        // A portal needs both ends; with one cell missing, neither effect nor mask is made.
        if (!portal->cell1 || !portal->cell2) continue;
        PortalPresentation& view = portal->presentation;
        // The entry at the bottom edge of its cell; the exit, upside down, at the top edge of its own.
        if (const EffectRef entry = EffectEmitter::emit(Effect, false)) {
            view.port1.root = entry->root;
            entry->root->setParent(MapNode::ins().bg);
            entry->root->setPosition(portal->cell1->presentation.localPos + Engine::Vec3(0, -Half, 0));
        }
        if (const EffectRef exit = EffectEmitter::emit(Effect, false)) {
            view.port2.root = exit->root;
            exit->root->setParent(MapNode::ins().bg);
            exit->root->setPosition(portal->cell2->presentation.localPos + Engine::Vec3(0, Half, 0));
            const Engine::Vec3 scale = exit->root->scale();
            // Negating both x and y equals a half turn in the plane: a scale of (1, 1, 1) becomes
            // (-1, -1, 1).
            exit->root->setScale({-scale.x, -scale.y, scale.z});
        }
        view.port1.mask = oneCellMask("PortalMask", portal->cell1->presentation.localPos);
        view.port2.mask = oneCellMask("PortalMask", portal->cell2->presentation.localPos);
    }
}

void MapDrawConveyor::exe() {
    for (Conveyor& conveyor : ConveyorMgr::ins().data) {
        // loop() reads the first and last elements straight away, so an empty belt must not reach
        // it.
        if (conveyor.elems.empty()) continue;
        if (conveyor.type == Conveyor::Type::Loop) loop(conveyor);
        if (conveyor.type == Conveyor::Type::Oneway) oneway(conveyor);
    }
}

void MapDrawConveyor::loop(Conveyor& conveyor) {
    std::vector<ConveyorElem>& elems = conveyor.elems;
    // On a ring the step into the first element comes from the last one, and the remainder below
    // leads from the last back to the first. For cells (0, 0), (0, 1), (1, 1), (1, 0) the first is
    // entered going left and left going up, which gives row 3, column 0 of `TurnPieces`, piece 8.
    int in = getDir(*elems.back().cell, *elems.front().cell);
    for (size_t i = 0; i < elems.size(); ++i) {
        const int out = getDir(*elems[i].cell, *elems[(i + 1) % elems.size()].cell);
        setElem(in, out, elems[i]);
        in = out;
    }
}

void MapDrawConveyor::oneway(Conveyor& conveyor) {
    onewayMask(conveyor);
    onewayBody(conveyor);
}

void MapDrawConveyor::onewayMask(Conveyor& conveyor) {
    std::vector<ConveyorElem>& elems = conveyor.elems;
    // A direction needs two elements, and the index of the last but one would wrap round with
    // fewer.
    if (elems.size() < 2) return;
    ConveyorPresentation& view = conveyor.presentation;
    view.mask1 = createMask(*elems.front().cell);
    // `pos1` and `pos2` are offsets, not places on the board. For a belt running right from (3, 2)
    // to (4, 2), the start gets one tile to the left and the end one tile to the right, both
    // pointing off the belt.
    view.pos1 = getPos(elems[0], elems[1]);
    view.mask2 = createMask(*elems.back().cell);
    view.pos2 = getPos(elems[elems.size() - 1], elems[elems.size() - 2]);
}

void MapDrawConveyor::onewayBody(Conveyor& conveyor) {
    std::vector<ConveyorElem>& elems = conveyor.elems;
    if (elems.size() < 2) return;
    int in = getDir(*elems[0].cell, *elems[1].cell);
    setElem(in, elems[0]);
    for (size_t i = 0; i + 1 < elems.size(); ++i) {
        const int out = getDir(*elems[i].cell, *elems[i + 1].cell);
        setElem(in, out, elems[i]);
        in = out;
    }
    // No step leads out of the last element, so its piece goes by the step that entered it.
    setElem(in, elems.back());
}

Engine::NodeRef MapDrawConveyor::createMask(const Cell& cell) { return oneCellMask("ConveyorMask", tilePos(cell)); }

Engine::Vec3 MapDrawConveyor::getPos(const ConveyorElem& e1, const ConveyorElem& e2) {
    switch (getDir(*e2.cell, *e1.cell)) {
    case Up: return {0, Tile, 0};
    case Right: return {Tile, 0, 0};
    case Down: return {0, -Tile, 0};
    case Left: return {-Tile, 0, 0};
    default: return Engine::Vec3(0);
    }
}

// Each test compares one axis and rows are tried first, so the answer is exact only for cells that
// share a side: (2, 3) to (2, 4) is Up, but a diagonal step from (0, 0) to (1, 1) also gives Up.
// The same cell twice gives None.
int MapDrawConveyor::getDir(const Cell& c1, const Cell& c2) {
    if (c2.coord.y == c1.coord.y + 1) return Up;
    if (c2.coord.x == c1.coord.x + 1) return Right;
    if (c2.coord.y == c1.coord.y - 1) return Down;
    if (c2.coord.x == c1.coord.x - 1) return Left;
    return None;
}

void MapDrawConveyor::setElem(int dir, ConveyorElem& elem) {
    if (dir >= Up && dir <= Left) placePiece(pieceName(dir), elem);
}

void MapDrawConveyor::setElem(int dirLast, int dir, ConveyorElem& elem) {
    // Keeps None out of the table, where less one it would become a huge index.
    if (dirLast < Up || dirLast > Left || dir < Up || dir > Left) return;
    // Entering upwards and leaving to the right reads row 0, column 1, so "Conveyor1Cell5". A
    // straight run gives the piece numbered as its direction, the same as at an end. Turning
    // straight back, as in a loop of two cells, takes the straight piece of the step out.
    placePiece(pieceName(TurnPieces[static_cast<size_t>(dirLast - 1)][static_cast<size_t>(dir - 1)]), elem);
}

} // namespace GameMt
