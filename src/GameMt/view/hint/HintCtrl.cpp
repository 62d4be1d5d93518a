/*
 * Times the idle hints: one wait, then a looping cycle that shows a result, fades it and pauses.
 * `start` and `stop` arrive through the board's hooks, and both tweens hang on the board's hint
 * node.
 */
#include "GameMt/view/hint/HintCtrl.h"

#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/hint/HintShow.h"

namespace GameMt {

namespace {

void clear(Engine::Tween& tween) {
    tween.kill();
    tween = {};
}

} // namespace

HintCtrl& HintCtrl::ins() {
    static HintCtrl ctrl;
    return ctrl;
}

void HintCtrl::bind() {
    BoardViews::ins().hintStart = [] { ins().start(); };
    BoardViews::ins().hintStop = [] { ins().stop(); };
}

void HintCtrl::release() {
    BoardViews::ins().hintStart = nullptr;
    BoardViews::ins().hintStop = nullptr;
}

void HintCtrl::start() {
    // Ends a running wait or cycle first, so repeated starts never leave two going.
    stop();
    t = Engine::after(MapNode::ins().hint, IdleSeconds, [this] {
        clear(t);
        start2();
    });
}

void HintCtrl::start2() {
    t2 = Engine::sequence(MapNode::ins().hint)
             .call([this] { show(); })
             .wait(ShownSeconds)
             .call(HintShow::stopGradually)
             .wait(PauseSeconds)
             .loop();
}

void HintCtrl::show() {
    const std::vector<HintCalcRetItem>& results = HintCalc::ins().result;
    if (results.empty()) return;
    // The result list can be shorter than last time: an `idx` of 5 with three results starts again
    // at 0.
    if (idx >= static_cast<int>(results.size())) idx = 0;
    HintShow::show(results[static_cast<size_t>(idx)]);
    // May now equal the list's size; the check above wraps it on the next call.
    ++idx;
}

void HintCtrl::stop() {
    HintShow::stop();
    clear(t);
    clear(t2);
}

void HintCtrl::onTimeout() {
    const std::vector<HintCalcRetItem>& results = HintCalc::ins().result;
    if (results.empty()) return;
    if (++idx >= static_cast<int>(results.size())) idx = 0;
    HintShow::show(results[static_cast<size_t>(idx)]);
    t2 = Engine::after({}, ShownSeconds, [this] {
        HintShow::stopGradually();
        clear(t2);
    });
}

} // namespace GameMt
