/*
 * Looks up the board's nodes once and keeps them in one shared struct for the code that places or
 * measures views. The hit on the root comes first, because every other node is searched for
 * beneath it.
 */
#include "GameMt/rules/board/MapNode.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/scene/Scenes.h"

namespace GameMt {

namespace {

/// "1", "2", ... or "-1", "-2", ... until one is missing.
void fillLayers(const Engine::NodeRef& entityRoot, int sign, std::vector<Engine::NodeRef>& layers) {
    layers.clear();
    // Numbering must have no gaps: with children "1", "2" and "4" the list ends at "2". Index 0 of
    // the list holds layer 1, or layer -1 for the negative sign.
    for (int i = 1;; ++i) {
        Engine::NodeRef layer = entityRoot->tryFind(std::to_string(sign * i));
        if (!layer) return;
        layers.push_back(layer);
    }
}

} // namespace

MapNode& MapNode::ins() {
    static MapNode nodes;
    return nodes;
}

void MapNodeInit::exe() {
    MapNode& nodes = MapNode::ins();
    nodes.root = Engine::Scenes::find("Canvas/World/Board");
    nodes.bg = nodes.root->find("bg");
    nodes.hint = nodes.root->find("Hint");
    nodes.effectFloor = nodes.root->find("EffectFloor");
    nodes.effect = nodes.root->find("Effect");
    nodes.effect2 = nodes.root->find("Effect2");
    nodes.entityRoot = nodes.root->find("Entity");
    nodes.entityLayer0 = nodes.entityRoot->find("0");
    fillLayers(nodes.entityRoot, 1, nodes.entityLayers);
    fillLayers(nodes.entityRoot, -1, nodes.entityLayersNegative);
}

} // namespace GameMt
