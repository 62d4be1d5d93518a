/*
 * Reads the player's saved state and the config tables and fills the scene from them, without
 * saving anything itself. The order matters: obstacles are tested against tiles that the buildings
 * may already block, and staff look for free cells once both are in place. A building entry that
 * no longer fits the config is logged and left out, and the rest goes on.
 */
#include "GameSim/management/articles/Recovery.h"

#include <algorithm>

#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/articles/ArticlePlace.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/PointHelper.h"
#include "GameSim/world/map/Vertex.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim::Recovery {
namespace {

void building(const Player::BuildItem& saved) {
    const auto found = CfgBuildLoc::data.find(saved.id);
    if (found == CfgBuildLoc::data.end()) {
        Log::error("没有指定的建造定位配置：{}", saved.id);
        return;
    }
    const CfgBuildLocItem& loc = found->second;
    // Grades count from 0, so a location with three of them accepts 0 to 2. Both ends are checked
    // because the number comes from saved data.
    if (saved.current < 0 || saved.current >= loc.gradeCount()) {
        Log::error("没有指定的建造定位配置等级：{} {}", saved.id, saved.current);
        return;
    }
    const auto& articleIds = loc.grade(saved.current).articleIds;
    // An id without a position, or a position without an id, is ignored: three ids and two
    // positions place two articles.
    for (size_t slot = 0; slot < articleIds.size() && slot < loc.posList.size(); ++slot)
        ArticlePlace::place(ArticleFactory::create(articleIds[slot]), loc, slot);
}

void obstacle(const CfgObstacle::CfgItem& row) {
    Ref<Article> article = ArticleFactory::create(row.articleId);
    ArticlePlace::place(article, Vec3(row.pos, 0), PlaceLayer::Gound, AlignmentType::TileCenter);
    // Set after creation, because this type is what marks the article as an obstacle in later
    // searches, whatever its config says.
    article->data.type = ArticleType::Obstacle;
    // Stores a pointer to the config row, not a copy, so the row must outlive the article. Whoever
    // reads it back has to ask for exactly this pointer type.
    article->data.userData[std::string(ArticleUserData::ObstacleCfg)] = &row;
}

// Every type other than Chef and Sales is given the hall. The result may be null, which the caller
// has to test.
Vertex* freeCellFor(AiType type) {
    if (type == AiType::Chef) return PointHelper::kitchenRndEmpty();
    if (type == AiType::Sales) return PointHelper::salesRndEmpty();
    return PointHelper::hallRndEmpty();
}

} // namespace

void employee(const std::string& roleId, int grade) {
    Role& role = RolePool::ins().get(roleId);
    RoleMgr::ins().all.emplace_back(&role);
    role.presentation.root->setParent(WorldNode::ins().ground);
    OcclusionCtrl::addRole(role.presentation.root);
    RoleGradeSet::set(role, grade);
    role.data.ai.enabled = true;
    // An area without a free cell leaves the role where the pool had it, rather than nowhere.
    if (const Vertex* cell = freeCellFor(role.data.ai.type)) role.presentation.root->setPosition(cell->pos);
    const int orien = Random::global().range(Orien::Up, Orien::UpLeft + 1);
    role.presentation.main->setRotation(OrientationHelper::getRotation(orien));
}

bool canPlaceObstacle(const CfgObstacle::CfgItem& row) {
    // The id is looked up first, so tilesUnder is never asked about an article the config lacks. A
    // single blocked tile is enough to leave the obstacle out.
    return CfgArticle::ins().data.contains(row.articleId) &&
           std::ranges::none_of(ArticlePlace::tilesUnder(row.articleId, Vec3(row.pos, 0)),
                                [](const Vertex* tile) { return tile->isObstacle; });
}

void exe() {
    const Player& player = Player::ins();
    for (const auto& [id, saved] : player.build) building(saved);
    for (const auto& [id, row] : CfgObstacle::data)
        if (!player.obstacleCleared.contains(id) && canPlaceObstacle(row)) obstacle(row);
    for (const auto& [roleId, grade] : player.employee) employee(roleId, grade);
    // Runs once at the end, when buildings, obstacles and staff are all in the scene.
    OcclusionCtrl::exe();
}

} // namespace GameSim::Recovery
