#include "debug/people/PeopleScene.h"

#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Loading/Init.h"

#include "Common/InitCommon.h"
#include "Ox/text/StringTable.h"

#include "Engine/core/Markup.h"
#include "Engine/render/TileMap.h"

namespace Bistro::Debug {

using namespace Engine;
using namespace GameSim;

namespace {
constexpr float SpeechSeconds = 1.5f;
}

void PeopleScene::load(const Element& element) {
    floor = element.color("floor");
    floor2 = element.color("floor2");
    pond = element.color("pond");
    roles = splitNonEmpty(element.string("roles"));
    lines = splitNonEmpty(element.string("lines"));
}

void PeopleScene::start() {
    Loading::InitRes::exe();
    Common::InitCommon::exe();
    ConfigLoader::loadTable();
    WorldNode::ins().init();
    UiMain::ins().init();
    PrefabRole::ins().init();
    TileMapLoader2::exe();
    GraphGen2::exe();
    OcclusionCtrl::start();

    const Ref<Engine::TileMap> map = WorldNode::ins().root->find("PathFinding")->firstBelow<Engine::TileMap>();
    for (int x = map->boundsMin().x; x < map->boundsMax().x; ++x) {
        for (int y = map->boundsMin().y; y < map->boundsMax().y; ++y) {
            const std::string_view tile = map->tileAt({x, y});
            if (tile == "Pond") map->setColor({x, y}, pond);
            if (tile == "Shop") map->setColor({x, y}, (x + y) % 2 == 0 ? floor : floor2);
        }
    }

    for (size_t i = 0; i < roles.size(); ++i) {
        Role& role = RolePool::ins().get(roles[i]);
        RoleMgr::ins().all.emplace_back(&role);
        role.presentation.root->setParent(WorldNode::ins().ground);
        role.presentation.root->setPosition(VertexMgr::ins().shop.at(i * 7 % VertexMgr::ins().shop.size())->pos);
        OcclusionCtrl::addRole(role.presentation.root);
        // Now and then somebody who has just stopped says something.
        const Ref<Role> walker = &role;
        RoleCmd::shopRndMove(role, RoleCmd::Endless, {}, [this, walker](int) {
            constexpr int OneIn = 4;
            if (lines.empty() || Random::global().range(0, OneIn) != 0) return;
            RoleSpeak::exe(*walker, Ox::StringTable::get(Random::global().pick(lines)), SpeechSeconds);
        });
    }
    OcclusionCtrl::exe();
}

void PeopleScene::update(float) { UiFollowCtrl::update(); }

void PeopleScene::onDestroy() {
    killAllTweens();
    UiFollowCtrl::clear();
    RoleSpeak::clear();
    RoleMgr::ins().all.clear();
    RolePool::ins().clear();
    RoleMove::astar().reset();
    OcclusionCtrl::clear();
    VertexMgr::ins().clear();
    Graph::ins().clear();
}

} // namespace Bistro::Debug
