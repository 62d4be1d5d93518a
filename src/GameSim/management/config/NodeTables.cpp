// The tables that the scene carries as nodes under "Canvas/World/Cfg".
#include <fmt/core.h>

#include "Engine/core/Log.h"
#include "Engine/scene/Scenes.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgPoints.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/world/map/WalkMap.h"
#include "Ox/table/Record.h"

namespace GameSim {
namespace {

// Turns a missing node into an error that names parent and child, so callers may use the result
// without a null check.
NodeRef childOf(const NodeRef& parent, const char* name) {
    NodeRef child = parent->find(name);
    if (!child) throw Ox::TableError(fmt::format("the scene's configuration has no node {}/{}", parent->name, name));
    return child;
}

// Adds `origin` to each child's position: with origin (100,0,0), a child at (5,3,0) gives
// (105,3,0). The order of the children is kept.
std::vector<Vec3> childPositions(const NodeRef& parent, Vec3 origin) {
    std::vector<Vec3> positions;
    for (const NodeRef& child : parent->children()) positions.push_back(origin + child->position());
    return positions;
}

} // namespace

void CfgLocLoader::exe(const NodeRef& cfg) {
    const NodeRef points = childOf(cfg, "Loc");
    CfgLoc::cashierDesk = VertexFind::pos(childOf(points, "CashierDesk")->position());
    CfgLoc::task = VertexFind::pos(childOf(points, "Task")->position());
}

void CfgBornPointLoader::exe(const NodeRef& cfg) {
    const NodeRef crowd = childOf(cfg, "Crowd");
    for (const NodeRef& group : crowd->children())
        if (group->name.starts_with("Group")) CfgBornPoint::ins().groups.push_back(childPositions(group, Vec3(0)));
}

namespace {

void loadBuildLocation(const std::string& classification, const NodeRef& node) {
    const std::string id = classification + "/" + node->name;
    const auto row = CfgBuild::data.find(id);
    if (row == CfgBuild::data.end()) {
        // A location without a row is logged and left out of both tables, so the rest of the scene
        // still loads.
        Log::error("找不到配置：{}", id);
        return;
    }
    CfgBuildLocItem& loc = CfgBuildLoc::data[id];
    loc.id = id;
    // Points into `CfgBuild::data`, as the classification list below points to `loc`; neither
    // entry may be erased while these pointers are in use.
    loc.build = &row->second;
    // A node without children is itself the single position. The order of positions matters, since
    // a grade lists one article for each.
    loc.posList = node->children().empty() ? std::vector{node->position()} : childPositions(node, node->position());
    CfgBuildLoc::classification[classification].push_back(&loc);
}

} // namespace

void CfgBuildLocLoader::exe(const NodeRef& cfg) {
    const NodeRef build = childOf(cfg, "Build");
    build->setActive(false);
    for (const NodeRef& classification : build->children()) {
        // `loadBuildLocation` appends, so without this a second entry of the scene would list each
        // location twice.
        CfgBuildLoc::classification[classification->name].clear();
        for (const NodeRef& location : classification->children()) loadBuildLocation(classification->name, location);
    }
}

void CfgObstacleLocLoader::exe(const NodeRef& cfg) {
    const NodeRef obstacles = childOf(cfg, "Obstacle");
    for (const NodeRef& node : obstacles->children()) {
        const auto row = CfgObstacle::data.find(node->name);
        // Unlike a build location without a row, this stops the load.
        if (row == CfgObstacle::data.end())
            throw Ox::TableError(fmt::format("the obstacle {} of the scene has no row in obstacle.xml", node->name));
        CfgObstacle::CfgItem& item = CfgObstacle::data.at(node->name);
        item.id = node->name;
        item.pos = Vec2(node->position());
        const auto children = node->children();
        if (children.empty())
            throw Ox::TableError(fmt::format("the obstacle {} of the scene names no article", node->name));
        // The name of the first child overrides the article id read from the file.
        item.articleId = children.front()->name;
    }
}

void ConfigLoader::load() {
    // The map comes first because `CfgLocLoader` looks up vertices in it; the file tables come
    // before the nodes because locations and obstacles are matched to their rows.
    TileMapLoader2::exe();
    GraphGen2::exe();
    loadTable();
    loadNode();
}

void ConfigLoader::loadNode() {
    const NodeRef cfg = Scenes::find(CfgNodePath);
    if (!cfg) throw Ox::TableError(fmt::format("the scene has no node {}", CfgNodePath));
    cfg->setActive(false);
    CfgLocLoader::exe(cfg);
    CfgBornPointLoader::exe(cfg);
    CfgBuildLocLoader::exe(cfg);
    CfgObstacleLocLoader::exe(cfg);
}

} // namespace GameSim
