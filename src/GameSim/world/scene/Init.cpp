#include "GameSim/world/scene/Init.h"
#include "GameSim/management/progress/GameRetHandler.h"

#include <memory>

#include "GameSim/ui/UiTouch.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/View.h"
#include "GameSim/world/scene/WorldNode.h"

#include "Common/InitCommon.h"
#include "Common/scene/ScreenAdaptation.h"

#include "Engine/scene/Scenes.h"
#include "Engine/tween/Tween.h"

namespace GameSim {
namespace {

/// What lives from the start of the scene to its release.
struct SceneObjects {
    std::unique_ptr<UiTouch> touch;
    std::unique_ptr<UiClickAnim> clickAnim;
};

SceneObjects& sceneObjects() {
    static SceneObjects objects;
    return objects;
}

} // namespace

void EntryGame2::start() { Init::exe(); }

void EntryGame2::onDestroy() { Uninit::exe(); }

void Init::exe() {
    isInit = true;
    Common::InitCommon::exe();
    WorldNode::ins().init();
    Prefab::ins().init();
    PrefabRole::ins().init();
    TileMapLoader2::exe();
    GraphGen2::exe();

    SceneObjects& objects = sceneObjects();
    objects.clickAnim = std::make_unique<UiClickAnim>();
    objects.clickAnim->init(Engine::Scenes::find("Canvas/Ui"));
    objects.touch = std::make_unique<UiTouch>();
    UiTouch::ins = objects.touch.get();
    UiTouch::ins->clickAnim = objects.clickAnim.get();
    UiTouch::ins->init();

    Common::ScreenAdaptation::exe();
    Common::ScreenAdaptation::startRealtime();
    ViewPersist::load();
    OcclusionCtrl::start();
    GameRetHandler_MatchThree::exe();
}

void Uninit::exe() {
    Engine::killAllTweens();
    VertexMgr::ins().clear();
    Graph::ins().clear();
    OcclusionCtrl::clear();
    UiTouch::ins = nullptr;
    sceneObjects() = {};
}

} // namespace GameSim
