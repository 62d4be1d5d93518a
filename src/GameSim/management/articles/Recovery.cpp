#include "GameSim/management/articles/Recovery.h"

#include <algorithm>

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/articles/ArticlePlace.h"
#include "GameSim/management/config/ArticleType.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/PointHelper.h"
#include "GameSim/world/map/Vertex.h"
#include "GameSim/world/presentation/RoleAnim.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/roles/RoleMgr.h"

namespace GameSim::Recovery {
namespace {

void building(const Player::BuildItem& saved) {
    if (!CfgBuildLoc::data.contains(saved.id)) {
        Log::error("没有指定的建造定位配置：{}", saved.id);
        return;
    }
    const CfgBuildLocItem& loc = CfgBuildLoc::data.at(saved.id);
    if (saved.current < 0 || saved.current >= loc.gradeCount()) {
        Log::error("没有指定的建造定位配置等级：{} {}", saved.id, saved.current);
        return;
    }
    const auto& articleIds = loc.grade(saved.current).articleIds;
    for (size_t slot = 0; slot < articleIds.size(); ++slot)
        ArticlePlace::place(ArticleFactory::create(articleIds[slot]), loc, slot);
}

bool canPlaceObstacle(const CfgObstacle::CfgItem& row) {
    return CfgArticle::ins().data.contains(row.articleId) &&
           std::ranges::none_of(ArticlePlace::tilesUnder(row.articleId, row.pos),
                                [](const Ref<Vertex>& tile) { return tile->isObstacle; });
}

void obstacle(const CfgObstacle::CfgItem& row) {
    Ref<Article> article = ArticleFactory::create(row.articleId);
    ArticlePlace::place(article, Vec3(row.pos, 0), PlaceLayer::Gound, AlignmentType::TileCenter);
    article->data.type = ArticleType::Obstacle;
    article->data.obstacleCfg = &row;
}

Ref<Vertex> freeCellFor(AiType type) {
    if (type == AiType::Chef) return PointHelper::kitchenRndEmpty();
    if (type == AiType::Sales) return PointHelper::salesRndEmpty();
    return PointHelper::hallRndEmpty();
}

} // namespace

void exe() {
    const Player& player = Player::ins();
    for (const auto& [id, saved] : player.build) building(saved);
    for (const auto& [id, row] : CfgObstacle::data)
        if (!player.obstacleCleared.contains(id) && canPlaceObstacle(row)) obstacle(row);
    for (const auto& [roleId, grade] : player.employee) employee(roleId, grade);
    OcclusionCtrl::exe();
}

void employee(const std::string& roleId, int grade) {
    if (!CfgRole::data.contains(roleId) || grade < 0) {
        Log::error("The saved employee {} of grade {} is not in the role table", roleId, grade);
        return;
    }
    Role& role = RoleMgr::ins().enter(roleId, Vec2(0));
    RoleGradeSet::set(role, grade);
    role.data.ai.enabled = true;
    role.presentation.root->setPosition(Vec2(freeCellFor(role.data.ai.type)->pos));
    RoleAnim::face(role, Random::global().range(Orien::Up, Orien::UpLeft + 1));
}

} // namespace GameSim::Recovery
