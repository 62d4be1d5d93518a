/*
 * Copies the board into plain records and rebuilds it from them, with a stack of such copies
 * behind the undo. Saving walks the cells and stores kinds and hit points instead of pointers, so
 * a snapshot stays usable after its entities have gone back to the pool. Loading first empties the
 * board into the pool, then takes pieces of the recorded kinds from it and binds them anew. The
 * top of the stack has to match the board as it stands, since an undo drops that top and loads the
 * one below.
 */
#include "GameMt/rules/snapshot/Record.h"

#include <algorithm>

#include "Common/services/Tracking.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Node.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/LockLower.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/flow/Flights.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "GameMt/view/BoardViews.h"

namespace GameMt {

namespace {

void hide(const Entity& entity) {
    if (entity.presentation.root) entity.presentation.root->setActive(false);
}

void show(const Entity& entity) {
    if (entity.presentation.root) entity.presentation.root->setActive(true);
}

void call(const std::function<void(Entity&)>& hook, Entity& entity) {
    if (hook) hook(entity);
}

} // namespace

RecordSnap Record::save() {
    RecordSnap snap;
    std::vector<const Entity*> recorded;
    MapTraversal::allCells([&](Cell& cell) {
        RecordCell& record = snap.cells.emplace_back();
        record.coord = cell.coord;
        saveLayer0(cell, record, recorded);
        saveLayer1(cell.entityLayers, record.layers);
        saveLayer1(cell.entityLayersNegative, record.layersNegative);
    });
    copyPlayer(PlayerMgr::ins().local, snap.player);
    snap.score = StarRating::ins().score;
    return snap;
}

void Record::saveLayer0(const Cell& cell, RecordCell& record, std::vector<const Entity*>& recorded) {
    const Entity* piece = cell.entity;
    // Members of a coalition share one record: the first cell that meets one lists them all, and
    // the cells of the others stop here with no kind of their own.
    if (!piece || std::ranges::find(recorded, piece) != recorded.end()) return;
    if (piece->coalition) {
        piece = piece->coalition->members.front();
        for (const Entity* member : piece->coalition->members) {
            RecordCell& sub = record.subEntities.emplace_back();
            // A member without a cell still takes its place in the list, under the current cell's
            // coordinate, because loading matches members by index.
            sub.coord = member->cell ? member->cell->coord : cell.coord;
            sub.entityId = member->kindId;
            sub.entityHp = member->life.hp;
            recorded.push_back(member);
        }
    }
    // A cell that the piece merely spreads over gets no kind, so loading does not create the piece
    // a second time.
    if (piece->cellsExpanded && std::ranges::find(*piece->cellsExpanded, &cell) != piece->cellsExpanded->end()) return;
    record.entityId = piece->kindId;
    record.entityHp = piece->life.hp;
}

void Record::saveLayer1(const std::vector<Entity*>& list,
                        std::array<std::optional<RecordPiece>, RecordCell::maxLayerEntities>& places) {
    if (list.size() > places.size())
        Engine::Log::error("Record: a layer holds {} entities, only {} are kept", list.size(), places.size());
    // Places are kept as they are: a null at index 1 leaves that place empty, and of six entities
    // the sixth is dropped.
    for (size_t i = 0; i < std::min(list.size(), places.size()); ++i)
        if (list[i]) places[i] = RecordPiece{list[i]->kindId, list[i]->life.hp};
}

void Record::clear() {
    MapTraversal::allCells([](Cell& cell) {
        if (Entity* piece = cell.entity) {
            if (piece->coalition) {
                // Only the leader goes back to the pool below, so the other members are just
                // hidden.
                for (const Entity* member : piece->coalition->members) hide(*member);
                piece = piece->coalition->members.front();
            }
            EntityCellRelation2::unbind(*piece);
            EntityCellRelation::unbind(*piece);
            // A leader stands behind its first member, so the unbind leaves its cell set.
            cell.entity = nullptr;
            piece->cell = nullptr;
            hide(*piece);
            EntityCache::ins().put(*piece);
        }
        clearLayer(cell.entityLayers);
        clearLayer(cell.entityLayersNegative);
    });
}

void Record::clearLayer(std::vector<Entity*>& list) {
    // The loop walks a copy, so an unbind that takes the entity out of the list cannot upset the
    // iteration.
    for (Entity* entity : std::vector<Entity*>(list)) {
        EntityCellRelation::unbind(*entity);
        hide(*entity);
        EntityCache::ins().put(*entity);
    }
    list.clear();
}

void Record::load(const RecordSnap& snap) {
    clear();
    for (const RecordCell& record : snap.cells) {
        Cell* cell = MapHelper::getCell(record.coord);
        if (!cell) continue;
        loadLayer0(record, *cell);
        loadLayers(record.layers, cell->entityLayers, *cell);
        loadLayers(record.layersNegative, cell->entityLayersNegative, *cell);
    }
    copyPlayer(snap.player, PlayerMgr::ins().local);
    StarRating::ins().score = snap.score;
    LockLower::update();
}

void Record::loadLayer0(const RecordCell& record, Cell& cell) {
    if (!record.entityId) return;
    Entity* piece = EntityCache::ins().get(*record.entityId);
    if (!piece) return;
    EntityCellRelation::bind(*piece, cell);
    piece->life.hp = record.entityHp;
    call(BoardViews::ins().appear, *piece);
    EntityCellRelation2::bind(*piece);
    if (!piece->coalition) return;
    const std::vector<Entity*>& members = piece->coalition->members;
    // The leader is member 0 and already has its hit points from the record itself, so the loop
    // starts at 1.
    for (size_t i = 1; i < members.size() && i < record.subEntities.size(); ++i) {
        Entity& member = *members[i];
        member.life.hp = record.subEntities[i].entityHp;
        call(BoardViews::ins().showHp, member);
        if (member.life.isAlive())
            show(member);
        else
            hide(member);
    }
}

void Record::loadLayers(const std::array<std::optional<RecordPiece>, RecordCell::maxLayerEntities>& places,
                        std::vector<Entity*>& list, Cell& cell) {
    clearLayer(list);
    for (const std::optional<RecordPiece>& place : places) {
        if (!place) continue;
        Entity* entity = EntityCache::ins().get(place->kindId);
        if (!entity) continue;
        // The link and the list are set by hand, in saved order. Empty places close up: A, empty,
        // B loads as A, B.
        entity->cell = &cell;
        entity->life.hp = place->hp;
        list.push_back(entity);
        call(BoardViews::ins().showHp, *entity);
    }
}

void Record::copyPlayer(const Player& from, Player& to) {
    // The target is emptied before the source is read, so the two must be different objects.
    to.passTarget.collection.clear();
    for (const auto& [goal, count] : from.passTarget.collection) to.passTarget.collection.emplace(goal, count);
    to.step = from.step;
}

void Rollback::save() {
    if (!saveEnabled) return;
    Engine::Log::info("Rollback::save");
    RecordData::ins().data.push_back(Record::save());
}

bool Rollback::canRecover() {
    // A flight in the air counts its goal after the snapshot would be restored.
    return RecordData::ins().data.size() > 1 && Flights::inAir() == 0;
}

void Rollback::recover() {
    if (!canRecover()) return;
    Common::Tracking::ins().ev("Mt_Logic", "PropUse", "Rollback");
    presentation(exe2);
}

void Rollback::presentation(const std::function<void()>& onComplete) { onComplete(); }

void Rollback::exe2() {
    if (!canRecover()) return;
    const BoardViews& views = BoardViews::ins();
    if (views.hintStop) views.hintStop();
    std::vector<RecordSnap>& stack = RecordData::ins().data;
    // With snapshots A, B and C the pop drops C and B is loaded. B stays as the top, so the next
    // undo reaches A; the check above guarantees that one is left to load.
    stack.pop_back();
    Record::load(stack.back());
    if (views.redraw) views.redraw();
    HintCalc::ins().exe();
    if (views.hintStart) views.hintStart();
}

} // namespace GameMt
