/*
 * Takes a level down: the views and the search stop first, then the rules' state is emptied, and
 * last the tweens, pools and hooks go. Much of this state sits in singletons that outlive the
 * scene, so whatever is left here would reach the next level. It also runs after a failed load,
 * when only part of the level exists.
 */
#include "GameMt/view/level/Uninit.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/Combine.h"
#include "GameMt/rules/elim/EliminateFoundation.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "GameMt/rules/snapshot/Record.h"
#include "GameMt/rules/special/BombOrder.h"
#include "GameMt/rules/special/GunTargetAllot.h"
#include "GameMt/rules/swap/Swap.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/ImageCache.h"
#include "GameMt/view/PieceViews.h"
#include "GameMt/view/ResourcesCache.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/guide/Guide.h"
#include "GameMt/view/hint/HintCtrl.h"
#include "GameMt/view/level/ExceptionHandler.h"
#include "GameMt/view/level/LevelEnds.h"
#include "GameMt/view/level/LevelSounds.h"
#include "GameMt/view/special/SpecialViews.h"

namespace GameMt {

void Uninit::exe() {
    Ui::UiMain::reset();
    ExceptionHandler::clear();
    // Hints stop while the map still holds its pieces; the hook is tested because it may be unset.
    if (const auto hintStop = BoardViews::ins().hintStop) hintStop();
    HintCtrl::release();
    Guide::release();
    // The lifted nodes go with the scene.
    Ui::UiHighLightCtrl::ins().saveItems.clear();
    // A search under way hands nothing back to the next level's board.
    Flow::ins().release();
    PieceViews::release();

    Map::ins().clear();
    PlayerMgr::ins().local = {};
    MgrGun::ins().data.clear();
    MgrBomb::ins().data.clear();
    MgrCombineGen::ins().data.clear();
    MgrRainbow::ins().data.clear();
    BombOrderCalc::ins().clear();
    SwapMemory::ins() = {};
    GunTargetAllot::reset();
    EliminateFoundation::resetCounter();
    RecordData::ins().data.clear();
    HintCalc::ins().result.clear();
    StarRating::ins().reset();
    EffectCache::ins().clear();
    PortalMgr::ins().data.clear();
    ConveyorMgr::ins().data.clear();

    // Flights such as `CarriedGen::entityFly` hold plain pointers to pieces and cells in their
    // callbacks. Killing them in the same call that clears the map keeps them from landing on a
    // board that is gone.
    Engine::killAllTweens();
    ImageCache::ins().clear();
    LevelSounds::unbind();
    LevelEnds::unbind();
    SpecialViews::clear();
    EffectEmitter::parent = nullptr;
    ResourcesCache::ins().clear();
}

} // namespace GameMt
