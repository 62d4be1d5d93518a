/*
 * Shows a possible move by pulsing its pieces, nudging the one to be swapped and framing the shape
 * with border pieces. `show` remembers the hint in `item`, from which `stop` and `stopGradually`
 * learn what to put back. The looping tweens belong to the piece views, so they have to be killed
 * before scale and position are restored. Border pieces are reused: they stay children of the
 * board's hint node, where an inactive one is free.
 */
#include "GameMt/view/hint/HintShow.h"

#include <exception>

#include "Engine/core/Log.h"
#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Prefab.h"
#include "GameMt/view/board/BorderFind.h"

namespace GameMt {

namespace {

// The cell must still name the piece as its occupant; a piece that has left since the hint was
// shown is not pulled back.
bool inItsCell(const Entity* piece) { return piece && piece->cell && piece->cell->entity == piece; }

Engine::Vec3 boardPos(const Entity& piece) { return piece.cell->presentation.localPos; }

void restoreAtOnce(Entity& piece) {
    const Engine::NodeRef& view = piece.presentation.root;
    if (!view) return;
    // The loops would otherwise go on writing the scale and position that are set next.
    Engine::killTweens(view);
    view->setScale(1.0f);
    view->setPosition(boardPos(piece));
}

void restoreGradually(Entity& piece) {
    const Engine::NodeRef& view = piece.presentation.root;
    if (!view) return;
    Engine::killTweens(view);
    Engine::scaleTo(view, 1.0f, HintShow::FadeBackSeconds);
    Engine::moveTo(view, boardPos(piece), HintShow::FadeBackSeconds);
}

void eachPiece(const HintCalcRetItem& hint, void (*restore)(Entity&)) {
    for (Entity* piece : hint.entities)
        if (inItsCell(piece)) restore(*piece);
    // The cell's present occupant, which may be another piece than the one nudged. One that is
    // also in `entities` is restored twice, to the same values.
    if (hint.from && hint.from->entity) restore(*hint.from->entity);
}

} // namespace

void HintShow::show(const HintCalcRetItem& hint) {
    item = hint;
    showEntities(hint);
    showSwap(hint);
    HintShowBorder::show(hint);
}

void HintShow::showEntities(const HintCalcRetItem& hint) {
    for (Entity* piece : hint.entities) {
        const Engine::NodeRef& view = piece->presentation.root;
        if (!view) continue;
        Engine::sequence(view)
            .then(Engine::scaleTo(view, {PulseScale, PulseScale, 1.0f}, PulseSeconds))
            .then(Engine::scaleTo(view, 1.0f, PulseSeconds))
            .loop();
    }
}

void HintShow::showSwap(const HintCalcRetItem& hint) {
    if (!hint.from || !hint.to || !hint.from->entity) return;
    const Engine::NodeRef& view = hint.from->entity->presentation.root;
    if (!view) return;
    const Engine::Vec3 from = hint.from->presentation.localPos;
    const Engine::Vec3 to = hint.to->presentation.localPos;
    // The nudge goes a share of the way to the partner cell and back: a share of 0 would not move
    // the piece, and 1 would carry it all the way. Ending at `from` lets the loop repeat without a
    // jump.
    Engine::sequence(view)
        .then(Engine::moveTo(view, from + NudgeShare * (to - from), NudgeSeconds))
        .then(Engine::moveTo(view, from, NudgeSeconds))
        .loop();
}

void HintShow::stop() {
    if (!item) return;
    try {
        eachPiece(*item, restoreAtOnce);
        HintShowBorder::hide();
    } catch (const std::exception& failure) {
        Engine::Log::info("a hinted piece could not be put back: {}", failure.what());
    }
    // Outside the try, so the hint is forgotten even when restoring a piece threw.
    item.reset();
}

void HintShow::stopGradually() {
    if (!item) return;
    // `item` stays set, so a `stop` during the fade still finds the pieces and puts them in place
    // at once.
    eachPiece(*item, restoreGradually);
    HintShowBorder::hideGradually();
}

// One segment for each open side of each edge cell. A lone cell gives four: top going right, right
// going down, bottom going left and left going up. Empty when there is no edge.
std::vector<HintShowBorder::Segment> HintShowBorder::segments(const std::vector<Cell*>& cells) {
    // Clockwise round the region: along the top to the right, down the right side, and so on.
    static constexpr int TravelBySide[] = {BorderSeq::DirRight, BorderSeq::DirDown, BorderSeq::DirLeft,
                                           BorderSeq::DirUp};
    std::vector<Segment> found;
    const auto edge = BorderFindCell::exe(cells);
    if (!edge) return found;
    for (const BorderFindCell::Item& cell : *edge)
        for (int side = SideUp; side <= SideLeft; ++side)
            if (cell.open(side)) found.push_back({cell.cell, side, TravelBySide[side]});
    return found;
}

void HintShowBorder::show(const HintCalcRetItem& hint) {
    constexpr float w = MapInfo::tileWidthHalf;
    constexpr float h = MapInfo::tileHeightHalf;
    // From a cell's centre to the middle of each side, in the order up, right, down, left. This
    // table is indexed by side, while the angles below are indexed by travel direction.
    static constexpr Engine::Vec3 OffsetBySide[] = {{0, h, 0}, {w, 0, 0}, {0, -h, 0}, {-w, 0, 0}};
    static constexpr float DegreesByDir[] = {90, 0, -90, 180};
    for (const Segment& segment : segments(hint.shapeCoords)) {
        const Engine::NodeRef piece = HintBorderCache::get();
        // Without a piece to place, the rest of the frame is given up too.
        if (!piece) return;
        const bool known = segment.dir >= 0 && segment.dir < 4;
        piece->setAngle(known ? DegreesByDir[segment.dir] : 0.0f);
        piece->setPosition(segment.cell->presentation.localPos + OffsetBySide[segment.cellDir]);
        fade(piece, true);
    }
}

void HintShowBorder::hide() {
    const Engine::NodeRef& node = MapNode::ins().hint;
    if (!node) return;
    // `put` only deactivates a piece, so the list of children does not change during the loop.
    for (const Engine::NodeRef& piece : node->children()) HintBorderCache::put(piece);
}

void HintShowBorder::hideGradually() {
    const Engine::NodeRef& node = MapNode::ins().hint;
    if (!node) return;
    // Inactive pieces are already free and are passed over. The others are freed when their fade
    // completes.
    for (const Engine::NodeRef& piece : node->children())
        if (piece->isActive()) fade(piece, false).onComplete([piece] { HintBorderCache::put(piece); });
}

Engine::Tween HintShowBorder::fade(const Engine::NodeRef& piece, bool show) {
    if (!piece) {
        Engine::Log::error("提示出错");
        return {};
    }
    // A reused piece can carry any alpha from its last fade, so fading in starts from 0; fading
    // out starts from the alpha it has.
    if (show) piece->alpha = 0;
    return Engine::fadeTo(piece, show ? 1.0f : 0.0f, FadeSeconds);
}

// Hands out the first inactive child, or a new copy of the template when all are in use. A reused
// piece keeps its old angle, position and alpha, which the caller must set.
Engine::NodeRef HintBorderCache::get() {
    const Engine::NodeRef& node = MapNode::ins().hint;
    if (!node) return {};
    for (const Engine::NodeRef& piece : node->children()) {
        if (piece->isActive()) continue;
        piece->setActive(true);
        return piece;
    }
    return Prefab::ins().copy(Template, node);
}

void HintBorderCache::put(const Engine::NodeRef& piece) {
    if (!piece) return;
    // A fade left running would go on changing the alpha after the piece had been handed out
    // again.
    Engine::killTweens(piece);
    piece->setActive(false);
}

} // namespace GameMt
