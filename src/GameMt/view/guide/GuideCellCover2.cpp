/*
 * Darkens the board by copying a hidden tile onto each grid place outside the open cells. `init`
 * must come before `exe`, and `clear` finds the copies again by their name.
 */
#include "GameMt/view/guide/GuideCellCover2.h"

#include <algorithm>

#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"

namespace GameMt {

void GuideCellCover2::init(const Engine::NodeRef& node) {
    root = node->find("Cell2");
    maskPrefab = root->find("mask");
    maskPrefab->setActive(false);
}

void GuideCellCover2::exe(const std::vector<Coord>& coords) {
    if (coords.empty()) return;
    const Engine::NodeRef& bg = MapNode::ins().bg;
    const Cell* first = MapHelper::getCell(coords.front());
    if (!bg || !first) return;
    const Engine::Vec3 origin = first->presentation.localPos;
    for (int x = MinX; x <= MaxX; ++x) {
        for (int y = MinY; y <= MaxY; ++y) {
            if (std::ranges::find(coords, Coord{x, y}) != coords.end()) continue;
            // Places past the board have no cell to ask, so each is measured from the first open
            // cell: with that at (2,3), place (4,3) lies two tile widths to its right.
            const Engine::Vec3 local = origin + Engine::Vec3(MapInfo::tileWidth * (x - coords.front().x),
                                                             MapInfo::tileHeight * (y - coords.front().y), 0.0f);
            const Engine::NodeRef tile = maskPrefab->copy(root);
            tile->name = TileName;
            tile->setActive(true);
            tile->moveToBack();
            tile->setPosition(root->toLocal(bg->toWorld(local)));
        }
    }
}

void GuideCellCover2::clear() {
    if (!root) return;
    // Counts down because removing a child shifts the ones after it.
    for (int i = root->childCount() - 1; i >= 0; --i)
        if (const Engine::NodeRef child = root->child(i); child->name == TileName) child->detachAndDestroy();
}

} // namespace GameMt
