/*
 * Sets up a small walking floor, places the articles and sends each listed role on an endless
 * round of strolls and visits. `load` only parses the markup; `start` brings up resources, tables,
 * world nodes and pools, then the tile map and graph, and after them the articles and roles, which
 * look up vertices to stand on. From there the roles drive themselves through callbacks, while
 * `update` moves the things that follow them. The registries used are shared, so `onDestroy`
 * empties them.
 */
#include "debug/people/PeopleScene.h"

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/EnvInteraction.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleFace.h"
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
constexpr float FaceSeconds = 2;
/// Walks between two visits to a decoration.
constexpr int StrollsBetweenVisits = 2;

/// An article standing on a cell, blocking it, in the depth order, and known to the decorations' users.
void placeArticle(const std::string& id, Vec2i cell) {
    const NodeRef view = ResMgr::getGo("Game2/Article/" + id)->copy(WorldNode::ins().ground);
    view->name = "Article#" + id;
    view->setPosition(VertexFind::coord(cell)->pos);
    const Ref<Article> article = view->add<Article>();
    article->data.id = id;
    article->data.occupiedTile = view->getOrAdd<ComOccupiedTile>();
    article->presentation.root = view;
    article->presentation.main = view->search("Main");
    // The helper is given nothing but the view, so the view's position and its `ComOccupiedTile`
    // are set before this call.
    TileObstacleHelper::set(*view, true);
    OcclusionCtrl::addArticle(view, DepthRule::Plain);
    ArticleMgr::data.push_back(article);
}

/// A few strolls, a visit to one of the decorations, and again.
void wander(const Ref<Role>& role, const RoleCmd::StepAction& onStep) {
    if (!role) return;
    // Each visit ends by calling `again`, which starts the next round with the same role and step
    // callback. The round is not a loop: it goes on for as long as the callbacks arrive and the
    // role's handle is alive.
    const Action again = [role, onStep] { wander(role, onStep); };
    RoleCmd::shopRndMove(
        *role, StrollsBetweenVisits,
        [role, again] {
            EnvInteraction::handleCom(*role);
            switch (Random::global().range(0, 3)) {
            case 0: EnvInteraction_Aquarium::exe(*role, again); break;
            case 1: EnvInteraction_FoodCabinet::exe(*role, again); break;
            default: EnvInteraction_VendingMachine::exe(*role, again); break;
            }
        },
        onStep);
}

} // namespace

void PeopleScene::load(const Element& element) {
    floor = element.color("floor");
    floor2 = element.color("floor2");
    roles = splitNonEmpty(element.string("roles"));
    for (const std::string& entry : splitNonEmpty(element.string("articles"))) {
        const auto at = entry.find('@');
        // The comma is looked for from the "@" onwards, so one inside the id does not count. In
        // "Plant_001@3,2" the "@" is at 9 and the comma at 11, which gives the id "Plant_001", x
        // from the one character at 10, and y from the rest after 11.
        const auto comma = entry.find(',', at);
        if (at == std::string::npos || comma == std::string::npos)
            element.fail("an article is placed like Plant_001@3,2, not " + entry);
        articles.push_back(
            {entry.substr(0, at), {parseInt(entry.substr(at + 1, comma - at - 1)), parseInt(entry.substr(comma + 1))}});
    }
    lines = splitNonEmpty(element.string("lines"));
}

void PeopleScene::start() {
    Loading::InitRes::exe();
    Common::InitCommon::exe();
    ConfigLoader::loadTable();
    WorldNode::ins().init();
    UiMain::ins().init();
    Prefab::ins().init();
    PrefabRole::ins().init();
    TileMapLoader2::exe();
    GraphGen2::exe();
    OcclusionCtrl::start();
    EnvInteractionLocationSys::start();

    const Ref<Engine::TileMap> map = WorldNode::ins().root->find("PathFinding")->firstBelow<Engine::TileMap>();
    for (int x = map->boundsMin().x; x < map->boundsMax().x; ++x) {
        for (int y = map->boundsMin().y; y < map->boundsMax().y; ++y) {
            const std::string_view tile = map->tileAt({x, y});
            // The parity of x + y makes the checks: cell (3, 3) sums to 6 and gets `floor`, cell
            // (2, 3) sums to 5 and gets `floor2`. Tiles of other kinds keep their colour.
            if (tile == "Shop") map->setColor({x, y}, (x + y) % 2 == 0 ? floor : floor2);
        }
    }

    for (const auto& [id, cell] : articles) placeArticle(id, cell);

    for (size_t i = 0; i < roles.size(); ++i) {
        Role& role = RolePool::ins().get(roles[i]);
        RoleMgr::ins().all.emplace_back(&role);
        role.presentation.root->setParent(WorldNode::ins().ground);
        // Steps of 7 spread the roles over the shop's vertices, and the remainder wraps them
        // round: with 10 vertices the first three stand at 0, 7 and 4. No vertex repeats before
        // all are used, unless their number is a multiple of 7.
        role.presentation.root->setPosition(VertexMgr::ins().shop.at(i * 7 % VertexMgr::ins().shop.size())->pos);
        OcclusionCtrl::addRole(role.presentation.root);
        // Now and then somebody who has just stopped says something.
        const Ref<Role> walker = &role;
        wander(walker, [this, walker](int) {
            constexpr int FaceCount = 4;
            switch (Random::global().range(0, 4)) {
            case 0:
                // Lines are optional in the markup, and there is nothing to pick from an empty
                // list.
                if (!lines.empty())
                    RoleSpeak::exe(*walker, Ox::StringTable::get(Random::global().pick(lines)), SpeechSeconds);
                break;
            case 1:
                RoleFace::exe(*walker, static_cast<FaceType>(Random::global().range(0, FaceCount)), FaceSeconds);
                break;
            default: break;
            }
        });
    }
    OcclusionCtrl::exe();
}

void PeopleScene::update(float) { UiFollowCtrl::update(); }

void PeopleScene::onDestroy() {
    // The tweens are stopped first, before the roles, articles and graph they may still be working
    // on are taken away. The clearing matters because these lists outlive the component: entries
    // left behind would reach the next scene that uses them.
    killAllTweens();
    UiFollowCtrl::clear();
    RoleSpeak::clear();
    RoleFace::clear();
    RoleMgr::ins().all.clear();
    ArticleMgr::data.clear();
    EnvInteractionLocationSys::list().clear();
    RolePool::ins().clear();
    RoleMove::astar().reset();
    OcclusionCtrl::clear();
    VertexMgr::ins().clear();
    Graph::ins().clear();
}

} // namespace Bistro::Debug
