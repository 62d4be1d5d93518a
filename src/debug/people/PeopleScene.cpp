#include "debug/people/PeopleScene.h"

#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Loading/Init.h"

#include "Engine/core/Markup.h"
#include "Engine/render/TileMap.h"

namespace Bistro::Debug {

using namespace Engine;
using namespace GameSim;

void PeopleScene::load(const Element& element) {
    floor = element.color("floor");
    floor2 = element.color("floor2");
    roles = splitNonEmpty(element.string("roles"));
}

void PeopleScene::start() {
    Loading::InitRes::exe();
    ConfigLoader::loadTable();
    WorldNode::ins().init();
    PrefabRole::ins().init();
    TileMapLoader2::exe();
    GraphGen2::exe();
    OcclusionCtrl::start();

    const Ref<Engine::TileMap> map = WorldNode::ins().root->find("PathFinding")->firstBelow<Engine::TileMap>();
    for (const auto& [key, vertex] : VertexMgr::ins().data)
        map->setColor(vertex->coord, (vertex->coord.x + vertex->coord.y) % 2 == 0 ? floor : floor2);

    for (size_t i = 0; i < roles.size(); ++i) {
        Role& role = RolePool::ins().get(roles[i]);
        RoleMgr::ins().all.emplace_back(&role);
        role.presentation.root->setParent(WorldNode::ins().ground);
        role.presentation.root->setPosition(VertexMgr::ins().shop.at(i * 7 % VertexMgr::ins().shop.size())->pos);
        OcclusionCtrl::addRole(role.presentation.root);
        RoleCmd::shopRndMove(role, RoleCmd::Endless);
    }
    OcclusionCtrl::exe();
}

void PeopleScene::onDestroy() {
    killAllTweens();
    RoleMgr::ins().all.clear();
    RolePool::ins().clear();
    RoleMove::astar().reset();
    OcclusionCtrl::clear();
    VertexMgr::ins().clear();
    Graph::ins().clear();
}

} // namespace Bistro::Debug
