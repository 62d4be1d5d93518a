#include "GameMerge/scene/Init.h"

#include "Common/InitCommon.h"
#include "Common/audio/Sound.h"
#include "Common/services/Tracking.h"
#include "Engine/tween/Tween.h"
#include "GameMerge/board/Map.h"
#include "GameMerge/config/CfgLoader.h"
#include "GameMerge/emit/EmitSys.h"
#include "GameMerge/goal/EntityCompleteFlag.h"
#include "GameMerge/guide/Guide.h"
#include "GameMerge/guide/GuideData.h"
#include "GameMerge/guide/Hint.h"
#include "GameMerge/save/MapPersist.h"
#include "GameMerge/save/PlayerPersist.h"
#include "GameMerge/scene/EntityPrefab.h"
#include "GameMerge/scene/WorldNode.h"
#include "GameMerge/shop/EntityQueue.h"
#include "GameMerge/touch/UiTouch.h"
#include "GameMerge/ui/Sound.h"
#include "GameMerge/ui/UiMain.h"

namespace GameMerge {

void EntryGameMerge::start() { Init::exe(); }

void EntryGameMerge::onDestroy() { Uninit::exe(); }

void Init::exe() {
    Common::Tracking::ins().ev("Common", "SceneEnter", "Merge");
    Common::InitCommon::exe();
    PlayerPersist::load();
    CfgLoader::exe();
    Sound::init();
    Prefab::ins().init();
    EntityPrefab::init();
    MapInit::exe();
    MapDraw::exe();
    WorldNode::ins().init();
    UiMain::create();
    UiTouch::ins().init();
    // The tutorial runs exactly when there is no board to come back to.
    if (!MapPersist::load()) {
        MapStateInitial::exe();
        Guide::init();
    }
    UiMain::ins().goal.refreshCount();
    EntityCompleteFlag::refresh();
    // Charges that came back while the mode was closed are there before the first tick.
    EmitSys::update();
    EntityQueue::init();
    Engine::every(WorldNode::ins().root, EmitLoopSeconds, EmitSys::update);
    Common::BgMusic::ins().merge();
}

void Uninit::exe() {
    // A tutorial left half-way is over; it runs again only while there is still no board save.
    UiMain::release();
    GuideData::ins.reset();
    Map::clear();
    Hint::stop();
    Engine::killAllTweens();
    Engine::killTweens(WorldNode::ins().root);
}

void MapDraw::exe() {}

} // namespace GameMerge
