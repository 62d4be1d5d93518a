/*
 * Moves views for pieces that are fed in, carried by a belt or reshuffled, after the rules have
 * given them their cells. Pieces that enter or leave at an edge are put under a window node for
 * the slide and handed back to the piece layer when it ends. The others glide straight to the
 * local position of their cell. Views or cells that are absent are skipped.
 */
#include "GameMt/view/move/FeedPresentation.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/move/TilePlace.h"

namespace GameMt {

void EmitPresentation::exe(Entity& e, Emitter& emitter) {
    const Engine::NodeRef& view = e.presentation.root;
    Cell* cell = MapHelper::getCell(emitter.coord);
    if (!view || !cell) return;
    if (emitter.presentation.mask) view->setParent(emitter.presentation.mask, Engine::Keep::Local);
    const Engine::Vec3 landing = TilePlace::world(*cell);
    // The start is set in world space, so the parent chosen above does not matter: a tile at
    // height 100 gives a start at 178 and a drop back to 100.
    view->setWorldPosition(landing + Engine::Vec3(0, dropHeight, 0));
    const Engine::NodeRef layer = MapNode::ins().entityLayer0;
    // At the fall step's own even pace: an eased drop would run into the piece gliding down out of the cell below.
    Engine::moveWorldTo(view, landing, dropSeconds).ease(Engine::Ease::Linear).onComplete([view, layer] {
        // Keeping the world position lets the view change parent without a visible jump.
        if (view && layer) view->setParent(layer, Engine::Keep::World);
    });
}

void EmitPresentation::exe(const std::vector<std::pair<Entity*, Emitter*>>& spawned) {
    for (const auto& [e, emitter] : spawned)
        if (e && emitter) exe(*e, *emitter);
}

void EmitPresentation::exe(const std::vector<Entity*>& entities) {
    for (Entity* e : entities) {
        if (!e || !e->cell) continue;
        // Matching goes by the cell the piece stands in now, so this has to run before the piece
        // falls on from its emitter's cell.
        for (const auto& emitter : Map::ins().emitter)
            if (emitter->coord == e->cell->coord) exe(*e, *emitter);
    }
}

namespace {

void glideOn(const ConveyorElem& elem) {
    // The cell already holds its new occupant, so the piece glides to the very cell it is found
    // in.
    Entity* e = elem.cell ? elem.cell->entity : nullptr;
    if (e && e->presentation.root)
        Engine::moveTo(e->presentation.root, elem.cell->presentation.localPos, ConveyorPresentationCtrl::shiftSeconds);
}

/// Slides `view` inside `window` from `from` to `to`, then hands it back to the piece layer where it stands.
Engine::Tween slideThrough(const Engine::NodeRef& view, const Engine::NodeRef& window, Engine::Vec3 from,
                           Engine::Vec3 to) {
    view->setParent(window, Engine::Keep::World);
    // Set after the change of parent, because both ends of the slide are measured inside the
    // window.
    view->setPosition(from);
    const Engine::NodeRef layer = MapNode::ins().entityLayer0;
    return Engine::moveTo(view, to, ConveyorPresentationCtrl::shiftSeconds).onComplete([view, layer] {
        if (view && layer) view->setParent(layer, Engine::Keep::World);
    });
}

} // namespace

void ConveyorPresentationCtrl::exe(const Conveyor& conveyor) {
    Sound::ins().conveyor();
    if (conveyor.type == Conveyor::Type::Oneway) oneway(conveyor);
    if (conveyor.type == Conveyor::Type::Loop) loop(conveyor);
}

void ConveyorPresentationCtrl::loop(const Conveyor& conveyor) {
    for (const ConveyorElem& elem : conveyor.elems) glideOn(elem);
}

void ConveyorPresentationCtrl::oneway(const Conveyor& conveyor) {
    // Element 0 is left to onewayMask, since its piece came from the far end and would otherwise
    // glide back across the whole belt. With three elements, 1 and 2 glide and 0 goes through the
    // windows.
    for (size_t i = 1; i < conveyor.elems.size(); ++i) glideOn(conveyor.elems[i]);
    onewayMask(conveyor);
}

void ConveyorPresentationCtrl::onewayMask(const Conveyor& conveyor) {
    if (conveyor.elems.empty() || !conveyor.elems.front().cell) return;
    Entity* e = conveyor.elems.front().cell->entity;
    const ConveyorPresentation& windows = conveyor.presentation;
    if (!e || !e->presentation.root || !windows.mask1 || !windows.mask2) return;
    slideThrough(e->presentation.root, windows.mask1, windows.pos1, Engine::Vec3(0));
    // One piece cannot be seen at both ends at once, so a second one of the same kind is borrowed
    // from the cache to play the exit and is returned after its slide. If the cache has none, only
    // the entry is shown.
    Entity* leaving = EntityCache::ins().get(e->kindId);
    if (!leaving || !leaving->presentation.root) return;
    slideThrough(leaving->presentation.root, windows.mask2, Engine::Vec3(0), windows.pos2).onComplete([leaving] {
        EntityCache::ins().put(*leaving);
    });
}

void RearrangePresentation::exe(const Engine::Action& cb) {
    Sound::ins().shuffle();
    playAnim([cb] { move(cb); });
}

void RearrangePresentation::playAnim(const Engine::Action& cb) {
    if (cb) cb();
}

void RearrangePresentation::move(const Engine::Action& cb) {
    MapTraversal::allEntities([](Entity& e) {
        if (e.skill.type != SkillType::Base || !e.fall.enabled || !e.presentation.root || !e.cell) return;
        Engine::moveTo(e.presentation.root, e.cell->presentation.localPos, moveSeconds);
    });
    // The wait does not hang on any glide, so it starts even when no piece qualifies. It leaves
    // 0.05 seconds between the end of the 0.4 second moves and the callback.
    Engine::after(MapNode::ins().root, settleSeconds, [cb] {
        if (cb) cb();
    });
}

} // namespace GameMt
