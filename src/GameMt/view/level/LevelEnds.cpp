/*
 * Connects the rules' hooks for a level's end to popups, flights, coins and sounds. `bind` fills
 * two shared tables, `FlowViews` for the outcome and `StepTransitionViews` for the bonus moves,
 * and `unbind` empties the same entries. The flight functions take an `arrived` callback through
 * which the rules go on, so they also call it when there is nothing to animate. Coins stop
 * counting once the settlement is closed.
 */
#include "GameMt/view/level/LevelEnds.h"

#include "Common/scene/SceneChange.h"
#include "Common/ui/Dialogs.h"
#include "GameMt/Ui/UiEndPopups.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/StepTransitionViews.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/settle/Settle.h"
#include "GameMt/view/settle/StepTransitionPresentation.h"
#include "Ox/text/StringTable.h"

namespace GameMt {

namespace {

/// A bonus coin leaves the new special in front of the board.
constexpr float BonusCoinDepth = -40;

// The sound plays for both kinds of loss, after the popup is up.
void lose(bool offerExtraMoves) {
    if (offerExtraMoves) {
        Ui::UiAddSteps::createAndShow();
    } else {
        // The last loss of a level has no way back to the offer.
        const Engine::Ref<Ui::UiLose> popup = Ui::UiLose::createAndShow();
        popup->btnClose->node()->destroy();
    }
    Sound::ins().lose();
}

// `key` names the message in the string table; the box's OK button leads back to the calling
// scene.
void deadEnd(std::string_view key) {
    const Engine::Ref<Common::UiDialog> box =
        Common::UiDialog::createAndShow(Ui::UiMain::ins().popup.root, Ox::StringTable::get(key));
    box->btnOK->onClick.add([] { Common::SceneChange::exe(Param::ins().sceneId); });
}

// `arrived` has to run even without a flight, or the caller would wait for it in vain. A piece
// without a view gets an empty tween, which is not running, so the call comes at once.
void trail(Entity& piece, const Engine::Action& arrived) {
    const Engine::NodeRef& view = piece.presentation.root;
    const Engine::Tween flight = view ? StepTransitionPresentation::fly(view->worldPosition()) : Engine::Tween{};
    if (flight.isRunning())
        flight.onComplete(arrived);
    else
        arrived();
}

void bonusCoin(Entity& special, const Engine::Action& arrived) {
    const Engine::NodeRef& effect = MapNode::ins().effect;
    const Engine::NodeRef& view = special.presentation.root;
    const Engine::NodeRef& counter = Ui::UiMain::ins().settle.coinAward.root;
    // With a node missing, the coin is credited at once, with no flight and no refresh of the
    // counter.
    if (!effect || !view || !counter) return arrived();
    // Both ends are turned into the effect node's local space, the node that the flight is given.
    // The depth goes from -40 at the special to 0 at the counter.
    Engine::Vec3 from = effect->toLocal(view->worldPosition());
    from.z = BonusCoinDepth;
    Engine::Vec3 to = effect->toLocal(counter->worldPosition());
    to.z = 0;
    const Engine::Tween flight = CoinFly::exe2(from, to, effect);
    const auto land = [arrived] {
        // Once the pass panel has fixed the total, a coin still in the air pays nothing.
        if (Settle::isClosed()) return;
        arrived();
        // The refresh follows `arrived`, so the counter shows what that call has changed.
        Ui::UiMain::ins().settle.coinAward.refresh();
    };
    if (flight.isRunning())
        flight.onComplete(land);
    else
        land();
}

void coinLanded() {
    // A coin that lands after the settlement has closed gives neither light nor sound.
    if (Settle::isClosed()) return;
    Ui::UiMain::ins().settle.coinAward.coinLight.showOne();
    Sound::ins().coinFlyHit();
}

} // namespace

void LevelEnds::bind() {
    FlowViews& flow = FlowViews::ins();
    flow.settle = Settle::exe;
    flow.lose = lose;
    flow.deadEnd = deadEnd;
    StepTransitionViews& bonus = StepTransitionViews::ins();
    bonus.stepRefresh = [] { Ui::UiMain::ins().step.refresh(); };
    bonus.fly = trail;
    bonus.clearAll = StepTransitionPresentation::clearAll;
    bonus.replace = StepTransitionPresentation::replace;
    bonus.coinFly = bonusCoin;
    bonus.coinLanded = coinLanded;
}

// Each hook that `bind` sets is emptied here; a hook added there needs its line here too, since
// the tables outlive the level.
void LevelEnds::unbind() {
    FlowViews& flow = FlowViews::ins();
    flow.settle = nullptr;
    flow.lose = nullptr;
    flow.deadEnd = nullptr;
    StepTransitionViews& bonus = StepTransitionViews::ins();
    bonus.stepRefresh = nullptr;
    bonus.fly = nullptr;
    bonus.clearAll = nullptr;
    bonus.replace = nullptr;
    bonus.coinFly = nullptr;
    bonus.coinLanded = nullptr;
}

} // namespace GameMt
