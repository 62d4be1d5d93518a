// The tables that the scene carries as nodes under "Canvas/World/Cfg".
#include "Engine/Engine.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgPoints.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/world/map/WalkMap.h"
#include "Ox/table/Record.h"

namespace GameSim {
namespace {

std::vector<Vec3> childPositions(const NodeRef& parent, Vec3 origin) {
    std::vector<Vec3> positions;
    for (const NodeRef& child : parent->children()) positions.push_back(origin + child->position());
    return positions;
}

void loadFixedPoints(const NodeRef& points) {
    CfgLoc::cashierDesk = VertexFind::pos(points->find("CashierDesk")->position());
    CfgLoc::task = VertexFind::pos(points->find("Task")->position());
}

void loadBornPoints(const NodeRef& crowd) {
    auto& groups = CfgBornPoint::ins().groups;
    groups.clear();
    for (const NodeRef& group : crowd->children())
        if (group->name.starts_with("Group")) groups.push_back(childPositions(group, Vec3(0)));
}

void loadBuildLocation(const std::string& classification, const NodeRef& node) {
    std::string id = classification + "/" + node->name;
    if (!CfgBuild::data.contains(id)) {
        Log::error("找不到配置：{}", id);
        return;
    }
    CfgBuildLocItem& loc = CfgBuildLoc::data[id];
    loc.id = id;
    loc.build = &CfgBuild::data.at(id);
    loc.posList = node->childCount() > 0 ? childPositions(node, node->position()) : std::vector{node->position()};
    CfgBuildLoc::classification[classification].push_back(&loc);
}

void loadBuildLocations(const NodeRef& build) {
    CfgBuildLoc::classification.clear();
    for (const NodeRef& classification : build->children())
        for (const NodeRef& location : classification->children()) loadBuildLocation(classification->name, location);
}

void loadObstaclePositions(const NodeRef& obstacles) {
    for (const NodeRef& node : obstacles->children()) {
        if (!CfgObstacle::data.contains(node->name))
            throw Ox::TableError(fmt::format("{} has no row in obstacle.xml", node->path()));
        CfgObstacle::CfgItem& row = CfgObstacle::data.at(node->name);
        row.pos = node->position();
        row.articleId = node->child(0)->name;
    }
}

} // namespace

void ConfigLoader::loadNode() {
    NodeRef cfg = Scenes::find("Canvas/World/Cfg");
    cfg->setActive(false);
    loadFixedPoints(cfg->find("Loc"));
    loadBornPoints(cfg->find("Crowd"));
    loadBuildLocations(cfg->find("Build"));
    loadObstaclePositions(cfg->find("Obstacle"));
}

} // namespace GameSim
