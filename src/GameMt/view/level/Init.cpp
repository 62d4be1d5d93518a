/*
 * Builds a level step by step and then starts it. `exe` loads the board first, because the
 * drawing, the HUD and the hooks after it work on that board, and a failed load ends the start-up
 * there. Once all is bound, control passes from callback to callback: an optional dialogue, the
 * goal prompt, the carried boosters and at last the move flow.
 */
#include "GameMt/view/level/Init.h"

#include "Common/InitCommon.h"
#include "Common/audio/Sound.h"
#include "Common/dialogue/Dialogue.h"
#include "Common/scene/SceneChange.h"
#include "Common/scene/ScreenAdaptation.h"
#include "Common/services/Tracking.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Scenes.h"
#include "Engine/tween/Tween.h"
#include "GameMt/Ui/UiGoal.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/config/PropBlock.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/level/LevelLoader.h"
#include "GameMt/rules/settle/StepTransition.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/PieceViews.h"
#include "GameMt/view/Prefab.h"
#include "GameMt/view/ResourcesCache.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/board/MapDraw.h"
#include "GameMt/view/board/MapLayout.h"
#include "GameMt/view/guide/Guide.h"
#include "GameMt/view/hint/HintCtrl.h"
#include "GameMt/view/level/CanvasMgr.h"
#include "GameMt/view/level/CarriedGen.h"
#include "GameMt/view/level/GameLayout.h"
#include "GameMt/view/level/LevelEnds.h"
#include "GameMt/view/level/LevelSounds.h"
#include "GameMt/view/level/Uninit.h"
#include "GameMt/view/special/SpecialViews.h"
#include "GameMt/view/test/Test.h"
#include "GameMt/view/touch/UiTouch.h"

namespace GameMt {

namespace {

/// False when the level file is missing or malformed: then it has been reported, the half-built level released and
/// the way back to the calling scene taken.
bool loadBoard() {
    Map::ins().init();
    try {
        LevelLoader::load();
    } catch (const LevelError& failure) {
        Engine::Log::error("the level cannot be played: {}", failure.what());
        // `EntryGame::onDestroy` runs the release again when the scene goes, so `Uninit::exe` has
        // to stand being run twice, and also on a level whose views were never bound.
        Uninit::exe();
        Common::SceneChange::exe(Param::ins().sceneId);
        return false;
    }
    MapNodeInit::exe();
    return true;
}

// Does nothing while no touch hook is set.
void setTouch(bool enabled) {
    if (const auto touch = FlowViews::ins().touch) touch(enabled);
}

} // namespace

void Init::exe() {
    Common::Tracking::ins().ev("Common", "SceneEnter", "Mt");
    Common::InitCommon::exe();
    StettleParam::ins().awardCoin = Param::ins().isAward;
    Common::BgMusic::ins().game();
    IdGen::ins().reset();
    Prefab::ins().init();
    PieceViews::bind();
    if (!loadBoard()) return;
    MapLayout::center();
    MapDraw::exe();

    // Set before `UiMain::init` and the delayed `GameLayout::exe`, which both work from this node.
    CanvasMgr::mainRt = Engine::Scenes::find("Canvas");
    CanvasMgr::main = CanvasMgr::mainRt->get<Engine::Canvas>();
    ScreenToLocal::ins().init();
    Ui::UiMain::ins().init(CanvasMgr::mainRt);
    Test::exe();
    HintCtrl::bind();
    Guide::bind();
    Guide::ins().init();
    // The move flow switches input on once the board first stands still.
    setTouch(false);
    Common::ScreenAdaptation::exe();
    Common::ScreenAdaptation::startRealtime();
    // The delayed call runs after this function has returned, so the board is centred once the
    // rest of the start-up is done.
    Engine::after({}, LayoutDelaySeconds, GameLayout::exe);

    Flow::ins().init();
    LevelSounds::bind();
    LevelEnds::bind();
    SpecialViews::bind();
    // The effect node belongs to this level's board, so the parent is set anew for each level; the
    // release resets it to null.
    EffectEmitter::parent = MapNode::ins().effect;
    GameRet::ins().reset();
    Preload::exe();
    PropBlock::exe();
    gameStart();
}

void Init::gameStart() {
    const std::string& dialogue = Param::ins().dialogueId_enter;
    // Without a dialogue the start goes on within the same call; otherwise `gameStart2` is handed
    // over as the dialogue's continuation.
    if (dialogue.empty()) return gameStart2();
    Home::Dialogue::exe(dialogue, gameStart2);
}

void Init::gameStart2() {
    Ui::UiGoalPrompt::createAndShow();
    // The first move flow waits for the carried boosters to land, so that it resolves the board they leave.
    CarriedGen::onComplete = [] { Flow::ins().exe(); };
    // With nothing carried, `CarriedGen::exe` calls `onComplete` at once and the flow starts 2
    // seconds after the prompt. With boosters it starts later, when the last one has landed, so
    // the hook must be set before this delay runs out.
    Engine::after({}, StartDelaySeconds, CarriedGen::exe);
}

} // namespace GameMt
