/*
 * Moves the views of pieces that already exist into the scene's layers and onto their cells. For
 * each cell the main piece goes first, then the layers below and above it. A piece that covers
 * several cells, or belongs to a coalition, is placed by the mean of tile positions, so the tiles
 * should be laid before this runs.
 */
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/board/MapDraw.h"

namespace GameMt {

using MapDraw::tilePos;

namespace {

// `layers` must not be empty, or the size less one would wrap round; entity() checks this before
// each call. With three layers, pieces 2, 3 and 4 all land in layer 2.
void placeLayers(const std::vector<Entity*>& pieces, const std::vector<Engine::NodeRef>& layers, const Cell& cell) {
    for (size_t k = 0; k < pieces.size(); ++k) {
        const Entity* piece = pieces[k];
        if (!piece || !piece->presentation.root) continue;
        // A cell holds no more layers than the scene offers; a deeper piece shares the outermost one.
        const Engine::NodeRef& layer = layers[std::min(k, layers.size() - 1)];
        piece->presentation.root->setParent(layer);
        piece->presentation.root->setPosition(cell.presentation.localPos);
    }
}

} // namespace

void MapDrawEntity::exe() { entity(); }

void MapDrawEntity::entity() {
    const MapNode& nodes = MapNode::ins();
    MapTraversal::allCellsTopBottom([&](Cell& cell) {
        entity0(cell);
        if (!nodes.entityLayersNegative.empty())
            placeLayers(cell.entityLayersNegative, nodes.entityLayersNegative, cell);
        if (!nodes.entityLayers.empty()) placeLayers(cell.entityLayers, nodes.entityLayers, cell);
    });
}

void MapDrawEntity::entity0(Cell& cell) {
    Entity* piece = cell.entity;
    if (!piece || !piece->presentation.root) return;
    const Engine::NodeRef& layer0 = MapNode::ins().entityLayer0;
    const Engine::NodeRef& view = piece->presentation.root;
    view->setParent(layer0);
    view->setPosition(cell.presentation.localPos);

    if (piece->cellsExpanded) {
        Engine::Vec3 sum = tilePos(cell);
        for (const Cell* other : *piece->cellsExpanded) sum += tilePos(*other);
        // `cellsExpanded` leaves out the piece's own cell, hence the one added. With tiles at (0,
        // 0), (100, 0), (0, 100) and (100, 100), three are listed and the view stands at (50, 50).
        view->setPosition(sum / static_cast<float>(piece->cellsExpanded->size() + 1));
    }
    if (piece->coalition && piece->coalition->members.size() > 1) {
        const std::vector<Entity*>& members = piece->coalition->members;
        Engine::Vec3 sum(0);
        int placed = 0;
        // The first member is the leader, whose view stands for the group: it is centred on the
        // other members' tiles, and its own cell does not count. Members without a cell are passed
        // over.
        for (size_t i = 1; i < members.size(); ++i) {
            if (!members[i]->cell) continue;
            sum += tilePos(*members[i]->cell);
            ++placed;
        }
        const Engine::NodeRef& leader = members.front()->presentation.root;
        // With no member on a cell there is no mean to take, and the division below would be by
        // zero.
        if (!leader || placed == 0) return;
        leader->setParent(layer0);
        leader->setPosition(sum / static_cast<float>(placed));
        // Puts the leader's view behind the others in the layer, so the members show in front of
        // it.
        leader->moveToBack();
    }
}

} // namespace GameMt
