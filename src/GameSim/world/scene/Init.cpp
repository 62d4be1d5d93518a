/*
 * Starts and ends the restaurant scene. `EntryGame2` calls `Init::exe` on start and `Uninit::exe`
 * on destruction; `exe2` is handed to the first tutorial as its completion and starts what has to
 * wait for it. Much of the state lives in statics and singletons that outlast the scene, so what a
 * start fills has to be emptied on release, or the next visit would find remains of the last.
 */
#include "GameSim/world/scene/Init.h"
#include "GameSim/test/Test.h"

#include <memory>

#include "GameSim/management/articles/ArticlePlace.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/articles/Recovery.h"
#include "GameSim/management/config/CfgPoints.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/customers/CustomerFlow.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/customers/CustomerUnlockNarrative.h"
#include "GameSim/management/guide/Guides.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/progress/GameRetHandler.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/UiTouch.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/ui/bubbles/DeskBubbles.h"
#include "GameSim/ui/bubbles/DiningBubbles.h"
#include "GameSim/ui/menu/UiFoodList.h"
#include "GameSim/ui/shop/UiBuildList.h"
#include "GameSim/world/ai/AiSys.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/litter/Rubbish.h"
#include "GameSim/world/map/DebugDraw.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/EnvInteraction.h"
#include "GameSim/world/roles/RoleFace.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleQueue.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/View.h"
#include "GameSim/world/scene/WorldNode.h"
#include "GameSim/world/street/RoleRemind.h"
#include "GameSim/world/street/Street.h"
#include "Ox/frame/FrameHooks.h"

#include "Common/InitCommon.h"
#include "Common/audio/Sound.h"
#include "Common/scene/ScreenAdaptation.h"
#include "Common/services/Tracking.h"

#include "Engine/scene/Scenes.h"
#include "Engine/tween/Tween.h"

namespace GameSim {
namespace {

/// What lives from the start of the scene to its release.
struct SceneObjects {
    std::unique_ptr<UiTouch> touch;
};

// A function static outlives the scene, so `Uninit::exe` assigns an empty value to destroy what it
// holds.
SceneObjects& sceneObjects() {
    static SceneObjects objects;
    return objects;
}

void createUi() {
    UiMain::create();
    SceneObjects& objects = sceneObjects();
    objects.touch = std::make_unique<UiTouch>();
    UiTouch::ins = objects.touch.get();
    UiTouch::ins->init();
}

} // namespace

void EntryGame2::start() { Init::exe(); }

void EntryGame2::onDestroy() { Uninit::exe(); }

void Init::exe() {
    Common::Tracking::ins().ev("Common", "SceneEnter", "Sim");
    isInit = true;
    Common::InitCommon::exe();
    WorldNode::ins().init();
    Prefab::ins().init();
    PrefabRole::ins().init();
    ConfigLoader::load();
    PlayerPersist::load();
    createUi();
    Sound::init();
    Common::BgMusic::ins().sim();
    Common::ScreenAdaptation::exe();
    Common::ScreenAdaptation::startRealtime();
    PreinstallArticle::exe();
    // Looks up the cell under each marked place, so the walk map must exist by now. It also starts
    // the one-second dequeue timer, which does nothing while nobody stands in line.
    RoleQueueInit::exe();
    ViewPersist::load();
    InitRole::createBoss();
    // A restaurant whose first tutorial is over opens at once; the tutorial itself opens it for a new player.
    GuideFirst::onComplete = exe2;
    // The completion has to be set before this call, which may run it at once. `exe2` then
    // finishes before `Recovery::exe` and the steps below it, so it must not rely on them.
    GuideFirst::exe();
    Recovery::exe();
    // The floors were laid over the litter that came back before them.
    for (const Ref<Rubbish>& rubbish : RubbishMgr::data) rubbish->root->moveToFront();
    PeopleMoment::exe();
    StreetFlow::start();
    StoreGradeUpdater::update();
    CustomerUnlock::exe(false);
    // Kinds unlocked while the player was away from the restaurant introduce themselves now.
    CustomerUnlockNarrative::tryExe();
    OcclusionCtrl::start();
    CustomerAttract::init();
    AiSys::startUpdate();
    GameRetHandler_MatchThree::exe();
    MakeFoodArticleSys::start();
    EnvInteractionLocationSys::start();
    Test::exe();
    WorldNode::ins().root->add<Ox::EventUpdate>(update);
    GuideLottery::exe();
}

void Init::exe2() {
    PlayerPersist::startAutoSave();
    CustomerFlow::start();
    RubbishSys::start();
    RoleRemind::start();
}

void Init::update() { UiFollowCtrl::update(); }

void Uninit::exe() {
    // What was served and swept since the last autosave would be lost with the scene.
    PlayerPersist::stopAutoSave();
    UiMain::release();
    UiBuildList::ins = nullptr;
    UiFoodList::ins = nullptr;
    UiTipCustomerAttract::ins = nullptr;
    UiTouch::ins = nullptr;
    // Destroys the `UiTouch`; `UiTouch::ins` was cleared just before, so it never points at a
    // destroyed object.
    sceneObjects() = {};
    // Comes before the lists are emptied because tweens hold callbacks that use them: walks,
    // speech timers and the queue's dequeue timer, which is bound to no node and so does not end
    // with one.
    Engine::killAllTweens();
    DebugDraw::release();
    VertexMgr::ins().clear();
    Graph::ins().clear();
    // The search object outlives the scene, so it is reset along with the vertices it worked on.
    RoleMove::astar().reset();
    CfgBornPoint::ins().groups.clear();
    OcclusionCtrl::clear();
    // The pool owns the roles and `RoleMgr::all` only refers to them, so from here until `all` is
    // cleared its entries must not be used.
    RolePool::ins().clear();
    FoodPool::ins().clear();
    RoleMgr::ins().all.clear();
    UiFollowCtrl::clear();
    for (Articles* list : {&ArticleMgr::data, &MakeFoodArticleMgr::data, &FoodWorktopMgr::data, &DiningTableMgr::data})
        list->clear();
    RubbishMgr::data.clear();
    CustomerUnlockNarrative::clear();
    UiDiningCallPool::ins().data.clear();
    RoleFace::clear();
    // The bubbles go with the scene, while the idle list is static and would keep its references
    // to them.
    RoleSpeak::clear();
    EnvInteractionLocationSys::list().clear();
    AutoIncomeSys::clear();
}

} // namespace GameSim
