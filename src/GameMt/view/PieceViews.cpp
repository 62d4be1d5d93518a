/*
 * Connects the rules to the views of the pieces by filling the hook singletons for the board,
 * hits, settling, step transitions and touch. From then on the rules call the hooks, which forward
 * to the drawing and animation code. `bind` and `release` must stay in step: a hook added to one
 * belongs in the other, or it would outlast the level. Both also drop the remembered landing and
 * falling motion.
 */
#include "GameMt/view/PieceViews.h"

#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/fall/FallStep.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/SettleViews.h"
#include "GameMt/view/StepTransitionViews.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/board/BoardReactions.h"
#include "GameMt/view/board/HitCollectFly.h"
#include "GameMt/view/board/MapDraw.h"
#include "GameMt/view/board/PadAppear.h"
#include "GameMt/view/move/FallPresentation.h"
#include "GameMt/view/move/FallWholePresentation.h"
#include "GameMt/view/move/FeedPresentation.h"
#include "GameMt/view/piece/EntityAnim.h"
#include "GameMt/view/piece/EntityPresentationCtrl.h"
#include "GameMt/view/settle/StepTransitionPresentation.h"
#include "GameMt/view/touch/UiTouch.h"

namespace GameMt::PieceViews {

namespace {

/// Only the hooks that these views set: the HUD, the effects and the level's sounds clear their own.
template <class... Hooks>
void unset(Hooks&... hooks) {
    ((hooks = nullptr), ...);
}

// Runs at both ends of a level, because these presentations are singletons and would otherwise
// carry motion from one level into the next.
void forgetMotion() {
    LandingPresentation::ins().reset();
    LandingPresentation::ins().clearAdd();
    FallStepPresentation::ins().reset();
}

void bindBoard() {
    BoardViews& board = BoardViews::ins();
    board.createView = EntityView::create;
    board.reuseView = EntityView::reuse;
    // The piece is put in its place before its hit points are shown and its appear animation
    // starts.
    board.appear = [](Entity& e) {
        EntityView::place(e);
        EntityAnimPlay::hp(e);
        EntityAnimPlay::appear(e);
    };
    board.showHp = EntityAnimPlay::hp;
    board.rearrange = [](std::function<void()> done) { RearrangePresentation::exe(done); };
    board.redraw = [] {
        MapDrawEntity::exe();
        Ui::UiMain& hud = Ui::UiMain::ins();
        // The goal display is optional and is skipped while there is none; the step and star
        // displays are refreshed either way.
        if (hud.goal) hud.goal->refresh();
        hud.step.refresh();
        hud.starRating.refresh();
    };

    HitViews& hits = HitViews::ins();
    // The hook passes the kind of attack too, but the reaction depends only on the list of hurt
    // entities.
    hits.underattack = [](const std::vector<Entity*>& hurt, AttackArg) { EntityPresentationCtrl::underattack(hurt); };
    hits.activate = EntityAnimPlay::activate;
    hits.collectCopy = HitCollectFly::exe;
    hits.padAppear = PadAppear::exe;
}

void bindSettle() {
    SettleViews& settle = SettleViews::ins();
    settle.fallReset = [] { FallStepPresentation::ins().reset(); };
    settle.fallStep = [](const std::vector<FallStepRetItem>& moves) { FallStepPresentation2::ins().exe(moves); };
    // This is a number copied once at bind time, not a hook: a later change of the presentation's
    // duration does not reach the rules until the next bind. It has no entry in `release`.
    settle.fallStepSeconds = FallStepPresentation2::ins().duration;
    settle.emit = [](const std::vector<std::pair<Entity*, Emitter*>>& spawned) { EmitPresentation::exe(spawned); };
    settle.emitOne = [](Entity& e, Emitter& emitter) { EmitPresentation::exe(e, emitter); };
    settle.fallWhole = FallWholePresentation::exe;
    // The pieces are added, the landing is run on them, and the added list is then emptied, so
    // that the next call does not start with this call's pieces.
    settle.landing = [](const std::vector<Entity*>& moving) {
        LandingPresentation& landing = LandingPresentation::ins();
        landing.add(moving);
        landing.exe();
        landing.clearAdd();
    };
    settle.landAll = [] { LandingPresentation::ins().end(); };
    settle.conveyor = ConveyorPresentationCtrl::exe;
    settle.collectFly = UiCollectFly::exe;
}

void bindStepTransition() {
    StepTransitionViews& steps = StepTransitionViews::ins();
    steps.fly = [](Entity& piece, const Engine::Action& arrived) {
        const Engine::NodeRef& view = piece.presentation.root;
        // A piece without a view gets a default tween in place of a flight.
        const Engine::Tween flight = view ? StepTransitionPresentation::fly(view->worldPosition()) : Engine::Tween();
        // `arrived` must run in either case, since the rules wait for it: at the end of a running
        // flight, or at once when nothing is flying.
        if (flight.isRunning())
            flight.onComplete(arrived);
        else
            arrived();
    };
    steps.replace = StepTransitionPresentation::replace;
    steps.clearAll = StepTransitionPresentation::clearAll;
}

} // namespace

void bind() {
    forgetMotion();
    bindBoard();
    bindSettle();
    bindStepTransition();
    FlowViews::ins().touch = [](bool enabled) { UiTouch::ins().setEnabled(enabled); };
}

void release() {
    BoardViews& board = BoardViews::ins();
    // Only the hooks set in `bindBoard` are listed. `hintStop` and `hintStart` are not set here,
    // so they are left alone; the same goes for `combine` and `starMeter` among the hit hooks.
    unset(board.createView, board.reuseView, board.appear, board.showHp, board.rearrange, board.redraw);
    HitViews& hits = HitViews::ins();
    unset(hits.underattack, hits.activate, hits.collectCopy, hits.padAppear);
    SettleViews& settle = SettleViews::ins();
    unset(settle.fallReset, settle.fallStep, settle.emit, settle.emitOne, settle.fallWhole, settle.landing,
          settle.landAll, settle.conveyor, settle.collectFly);
    StepTransitionViews& steps = StepTransitionViews::ins();
    unset(steps.fly, steps.replace, steps.clearAll);
    FlowViews::ins().touch = nullptr;
    forgetMotion();
    // The touch singleton outlives the level, so its references to the board and the selected cell
    // are dropped and its state goes back to 0.
    UiTouch::ins().root = {};
    UiTouch::ins().state = 0;
    UiTouch::ins().cellSelected = nullptr;
    ScreenToLocal::ins().layer = {};
}

} // namespace GameMt::PieceViews
