/*
 * Builds a small restaurant from a markup element and lays the game's bubbles over it. load stores
 * the placements, and start brings up resources, tables, world and HUD before it puts down
 * articles and then roles. The bubbles come last because they look up the placed pieces. update
 * keeps the following bubbles on their roles each frame. Much of the state sits in managers and
 * pools shared with the game, so onDestroy empties them for whatever scene comes next.
 */
#include "debug/tips/TipsScene.h"

#include <algorithm>
#include <initializer_list>

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/progress/FuncEnabled.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/UiFace.h"
#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/UiTextTip.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/ui/bubbles/Bars.h"
#include "GameSim/ui/bubbles/DiningBubbles.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Loading/Init.h"

#include "Common/InitCommon.h"

#include "Engine/core/Markup.h"

namespace Bistro::Debug {

using namespace Engine;
using namespace GameSim;

namespace {

/// "Id@x,y" entries, split at blanks.
std::vector<std::pair<std::string, Vec2>> placements(const Element& element, const char* attribute) {
    std::vector<std::pair<std::string, Vec2>> placed;
    // In "Roaster_001@120,40" the at sign is at index 11 and the comma at 15, so the id is the
    // first 11 characters, x is the 3 characters from index 12 and y is everything from index 16.
    for (const std::string& entry : splitNonEmpty(element.string(attribute))) {
        const auto at = entry.find('@');
        // Searched from the at sign on, so a comma inside the id is not taken for the separator.
        // Without an at sign this search finds nothing either.
        const auto comma = entry.find(',', at);
        if (at == std::string::npos || comma == std::string::npos)
            element.fail("a piece is placed like Roaster_001@120,40, not " + entry);
        placed.push_back({entry.substr(0, at),
                          {parseFloat(entry.substr(at + 1, comma - at - 1)), parseFloat(entry.substr(comma + 1))}});
    }
    return placed;
}

// Puts an article together by hand: a copy of its view on the ground, the component with its data
// and presentation, then its entries in the occlusion and article lists. articleOf finds it only
// through ArticleMgr::data and the id set here.
Ref<Article> placeArticle(const std::string& id, Vec2 at) {
    const NodeRef view = ResMgr::getGo("Game2/Article/" + id)->copy(WorldNode::ins().ground);
    view->name = "Article#" + id;
    view->setPosition(at);
    Ref<Article> article = view->add<Article>();
    article->data.id = id;
    // A view that already carries the component keeps it; otherwise one is added.
    article->data.occupiedTile = view->getOrAdd<ComOccupiedTile>();
    article->presentation.root = view;
    article->presentation.main = view->search("Main");
    OcclusionCtrl::addArticle(view, DepthRule::Plain);
    ArticleMgr::data.push_back(article);
    return article;
}

Ref<Role> placeRole(const std::string& id, Vec2 at) {
    Role& role = RolePool::ins().get(id);
    // The manager's list and the returned Ref point at the same role from the pool, which is why
    // onDestroy clears both the list and the pool.
    RoleMgr::ins().all.emplace_back(&role);
    role.presentation.root->setParent(WorldNode::ins().ground);
    role.presentation.root->setPosition(at);
    OcclusionCtrl::addRole(role.presentation.root);
    return &role;
}

// Matches the start of the id, so "Roaster" finds "Roaster_001". With several matches the first
// one placed wins, and with none the result is null and the caller leaves that bubble out.
Ref<Article> articleOf(std::string_view prefix) {
    for (const Ref<Article>& article : ArticleMgr::data)
        if (article->data.id.starts_with(prefix)) return article;
    return nullptr;
}

/// The bubbles of the restaurant over the pieces the scene put down, each where the game puts it.
void showEverything(const std::vector<Ref<Role>>& people) {
    constexpr float PatienceSeconds = 12, RestSeconds = 10, CookSeconds = 8;
    constexpr float LongStay = 30;
    constexpr int Earned = 36, Income = 120;

    // The position in the list decides the bubble: 0 orders, 1 pays, 2 rests, 3 shows a face, 4 is
    // being persuaded and 5 gets a reminder. With three roles in the scene, the first three cases
    // are shown and the rest skipped.
    if (!people.empty()) {
        Role& diner = *people[0];
        // Dining data is created only when the role has none, and the food id is filled in before
        // the bubble reads it.
        if (!diner.data.dine) diner.data.dine.emplace();
        diner.data.dine->foodId = "002";
        RoleDineCallUiCtrl::show(diner, diner.data.dine->foodId)->startCountdown(PatienceSeconds);
    }
    if (people.size() > 1) {
        UiTipPayCall::create(*people[1]);
        UiTipMoneyGet::createAndShow(Earned, *people[1]);
    }
    if (people.size() > 2) RoleRestUi::show(*people[2], RestSeconds);
    if (people.size() > 3) {
        Ref<UiFace> face = UiFace::create();
        BubbleLayer::add(face->root);
        face->setIcon("Smile");
        face->show();
        // Ties the bubble's root to the role it follows. Without this entry UiFollowCtrl::update
        // would not know whom to keep it over.
        UiFollowCtrl::data()[face->root] = people[3];
    }
    if (people.size() > 4) {
        Ref<UiTipCustomerAttractProgress> persuaded = UiTipCustomerAttractProgress::create();
        BubbleLayer::add(persuaded->root);
        persuaded->progress.setVal(3, 5);
        UiFollowCtrl::data()[persuaded->root] = people[4];
    }
    if (people.size() > 5) UiBubbleRemindCtrl::exe(*people[5]);
    // Run once now, so that the bubbles registered above are in place without waiting for the next
    // frame.
    UiFollowCtrl::update();

    if (Ref<Article> roaster = articleOf("Roaster")) {
        Ref<UiMakeFoodProgress> bar = MakeFoodProgressUi::show(*roaster, CookSeconds, {});
        // Set after show has returned the bar, so that these texts are the ones that stay.
        bar->text->setText("正在制作<color=yellow>【烤鸡腿】</color>");
        bar->count->setText(2);
    }
    if (Ref<Article> counter = articleOf("FoodWorktop")) {
        Ref<UiFoodTake> take = FoodTakeUiCtrl::show(*counter, 0);
        BubbleLayer::placeOver(take->root, *counter, Vec2(0, 60), false);
    }
    if (Ref<Article> board = articleOf("DisplayBoard")) UiTipCustomerAttract::createAndShow(*board)->refresh();
    if (Ref<Article> cabinet = articleOf("MatchThreeEntry")) UiBubbleMatchThree::show(*cabinet);
    if (Ref<Article> table = articleOf("FoodDevelop")) UiTipMerge::show(*table);
    // Two bubbles share the till, so their offsets lean to opposite sides, x -70 and x 60, to keep
    // them apart.
    if (Ref<Article> till = articleOf("CashierDesk")) {
        Ref<UiTipAutoIncome> income = UiTipAutoIncome::create();
        BubbleLayer::add(income->root);
        BubbleLayer::placeOver(income->root, *till, Vec2(-70, 120), true);
        income->showIncome(Income);
        Ref<UiTipSign> sign = UiTipSign::create();
        sign->root->name = "UiSign";
        BubbleLayer::add(sign->root);
        BubbleLayer::placeOver(sign->root, *till, Vec2(60, 100), false);
    }
    if (Ref<Article> crate = articleOf("Crate")) {
        // The crate is given the first row of the obstacle table, before its bubble is created.
        // What is stored is a pointer into the table, so the table must stay loaded and unchanged
        // while the crate uses it. With an empty table no entry is made.
        if (!CfgObstacle::data.empty())
            crate->data.userData[std::string(ArticleUserData::ObstacleCfg)] = &CfgObstacle::data.begin()->second;
        UiTipObstacleRemove::createAndShow(crate);
    }
    if (Ref<Article> plant = articleOf("Plant")) {
        Ref<UiTipRubbish> litter = UiTipRubbish::create();
        BubbleLayer::add(litter->root);
        BubbleLayer::placeOver(litter->root, *plant, Vec2(90, -20), false);
    }
    // Depends on no role or article, so it appears even in an empty restaurant.
    UiTextTip::createAndShow(UiMain::ins().root, "金币不足", LongStay).setDockBottom(300);
}

/// The player has come far enough along the main tasks for the HUD's menu and staff to open.
void passTasksOpening(std::initializer_list<const char*> features) {
    // A reference, so the loop writes straight into the player's state. Taking the maximum means
    // progress is never lowered: from 0, features at task indexes 4 and 9 leave it at 10, one past
    // the later task.
    int& passed = Player::ins().task.main;
    for (const char* feature : features) passed = std::max(passed, FuncEnabledCheck::taskIndex(feature) + 1);
}

} // namespace

void TipsScene::load(const Element& element) {
    articles = placements(element, "articles");
    roles = placements(element, "roles");
    // Bubbles are shown unless the element turns them off; without them the pieces stand bare.
    showAll = element.flag("showAll", true);
}

void TipsScene::start() {
    Loading::InitRes::exe();
    Common::InitCommon::exe();
    ConfigLoader::loadTable();
    // The world comes before any piece, since articles and roles are parented to its ground.
    WorldNode::ins().init();
    Prefab::ins().init();
    PrefabRole::ins().init();
    // Done before the HUD is created, so that it is built with these features already open.
    passTasksOpening({"Menu", "Employee"});
    UiMain::create();
    StoreGradeUpdater::update();
    OcclusionCtrl::start();

    for (const auto& [id, at] : articles) placeArticle(id, at);
    std::vector<Ref<Role>> people;
    people.reserve(roles.size());
    for (const auto& [id, at] : roles) people.push_back(placeRole(id, at));
    // Runs once everything is on the ground, so that it covers all the articles and roles placed
    // above.
    OcclusionCtrl::exe();
    if (showAll) showEverything(people);
}

void TipsScene::update(float) { UiFollowCtrl::update(); }

void TipsScene::onDestroy() {
    // Tweens are stopped first, so that none is still running on bubbles or roles while the lists
    // below are emptied.
    killAllTweens();
    UiFollowCtrl::clear();
    UiDiningCallPool::ins().data.clear();
    UiTipCustomerAttract::ins = nullptr;
    RoleMgr::ins().all.clear();
    // An article left in this list would be found first by articleOf the next time the scene
    // starts, and a bubble would be put on a piece of the old scene.
    ArticleMgr::data.clear();
    RolePool::ins().clear();
    OcclusionCtrl::clear();
}

} // namespace Bistro::Debug
