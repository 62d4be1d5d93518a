/*
 * Wires one overlay section to two separate drawings: PathDraw for the older grid and DebugDraw
 * for the walkable map. The create and save buttons read the same input field and do nothing when
 * it does not yield four whole numbers. Taps are turned into grid positions through PathDraw's
 * root, so the create button has to be used before painting has an effect.
 */
#include "debug/restaurant/PathFinding.h"

#include <fmt/format.h>

#include "debug/panels/DebugPanel.h"

#include "GameSim/world/map/DebugDraw.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/map/spare/OlderGrid.h"
#include "GameSim/world/scene/WorldNode.h"

#include "Ox/ui/EventTrigger.h"

#include "Engine/core/Log.h"
#include "Engine/render/TileMap.h"

namespace GameSim {

using namespace Engine;
using Bistro::Debug::onClick;

namespace {

/// x0, y0, x1 and y1 of the older grid.
constexpr size_t GridNumbers = 4;

} // namespace

void PathFinding::init(const NodeRef& panel) {
    section = Bistro::Debug::section(panel, "Isometric");
    input = Bistro::Debug::field(section, "InputField");
    // Found beside the panel rather than inside it, and hidden at first so that it takes no taps
    // until "btnSetBlock" switches it on.
    touchSetBlock = panel->parent()->find("TouchSetBlock");
    touchSetBlock->setActive(false);
    touchSetBlock->add<Ox::EventTriggerPointer>()->onPointerUp = onPointerUp;

    onClick(section, "btnCreate", [this] {
        const auto size = Bistro::Debug::wholeNumbers(input->text(), GridNumbers);
        if (!size) return;
        const std::vector<int>& n = *size;
        TileMapGen::exe(n[0], n[1], n[2], n[3]);
        PathDraw::init();
        PathDraw::clearTiles();
        PathDraw::drawTile();
    });
    onClick(section, "btnSave", [this] {
        const auto size = Bistro::Debug::wholeNumbers(input->text(), GridNumbers);
        if (size) Log::info("{}", mapData((*size)[0], (*size)[1], (*size)[2], (*size)[3]));
    });
    onClick(section, "btnSetBlock", [this] { touchSetBlock->setActive(!touchSetBlock->isActive()); });
    onClick(section, "btnShow", show);
}

void PathFinding::onPointerUp(const PointerEvent& event) {
    // The older grid's drawing is the frame of reference; before it is laid out there is nothing to paint on.
    if (!PathDraw::root) return;
    const Vec3 at = PathDraw::root->toLocal(Vec3(event.position, 0));
    // The same vertex tapped twice ends as it began. With no nearest vertex the tap changes
    // nothing.
    if (Vertex* vertex = VertexFind::nearest(Vec3(at.x, at.y, 0))) vertex->isObstacle = !vertex->isObstacle;
}

void PathFinding::show() {
    const NodeRef map = WorldNode::ins().root->find("PathFinding");
    // The node's own active flag is the state of the toggle; DebugDraw::enabled is set along with
    // it on both paths.
    if (map->isActive()) {
        map->setActive(false);
        DebugDraw::enabled = false;
        return;
    }
    map->setActive(true);
    // Qualified because plain TileMap means the grid whose vertices mapData walks, not the
    // engine's component.
    DebugDraw::tilemap = map->firstBelow<Engine::TileMap>();
    DebugDraw::enabled = true;
    DebugDraw::drawObstacle();
}

std::string PathFinding::mapData(int x0, int y0, int x1, int y1) {
    // The size is taken from the arguments, the obstacles from the grid itself. Blocked vertices
    // at (2,3) and (4,0) give "Obstacle=2,3|4,0|"; with none blocked, nothing follows the equals
    // sign.
    std::string text = fmt::format("地图数据：\nSize = {},{},{},{}\nObstacle=", x0, y0, x1, y1);
    for (const auto& row : TileMap::data)
        for (const Vertex* vertex : row)
            if (vertex->isObstacle) text += fmt::format("{},{}|", vertex->coord.x, vertex->coord.y);
    return text + "\n";
}

} // namespace GameSim
