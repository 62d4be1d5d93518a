/*
 * Turns drags and taps on the level's touch layer into moves on the board. `init` hangs the
 * pointer handlers on the layer and leaves it off, and `setEnabled` turns it on, waiting for a
 * board in motion. A drag that began on a piece asks for one swap once it is long enough; a
 * release that still finds the layer listening may fire the piece under it. An accepted move
 * switches the layer off before it hands over to `Flow`, and nothing here switches it on again
 * afterwards. A refused swap does so by itself, through `afterDeny`.
 */
#include "GameMt/view/touch/UiTouch.h"

#include <cmath>
#include <numbers>

#include "Engine/scene/Scenes.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Canvas.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/hint/HintSearch.h"
#include "GameMt/rules/swap/Swap.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/guide/Guide.h"
#include "GameMt/view/move/SwapPresentation.h"
#include "GameMt/view/touch/BoardRest.h"
#include "Ox/ui/EventTrigger.h"

namespace GameMt {

namespace {

// The hook is optional: while the board views have set none, this does nothing.
void hintStop() {
    if (BoardViews::ins().hintStop) BoardViews::ins().hintStop();
}

void hintStart() {
    if (BoardViews::ins().hintStart) BoardViews::ins().hintStart();
}

/// The HUD's touch layer; while the level has no HUD, a layer straight over the board.
Engine::NodeRef layerNode() {
    const Engine::NodeRef& hud = Ui::UiMain::ins().root;
    const Engine::NodeRef parent = hud ? hud : Engine::Scenes::tryFind("Canvas");
    if (!parent) return {};
    // A layer that is already there is reused, so a second `init` on the same parent does not
    // stack another one over it.
    if (Engine::NodeRef found = parent->tryFind("Touch")) return found;
    Engine::NodeRef layer = Engine::Node::create("Touch", parent);
    layer->stretch();
    // At the back of the HUD, so that the HUD's own widgets stay in front of it.
    if (hud) layer->moveToBack();
    return layer;
}

Cell* cellAt(Engine::Vec2 canvasPoint) { return CellHitTest::exe(ScreenToLocal::ins().exe(canvasPoint)); }

} // namespace

// Lengths are compared squared, in window pixels: a drag of (6, 8) gives 36 + 64 = 100, which is
// not below 10 * 10 and counts, while (6, 7) gives 85 and returns 0.
int GestureRecognition::exe(Engine::Vec2 pos) const {
    const Engine::Vec2 d = (pos - posOrigin) * Engine::Screen::pixelsPerUnit();
    if (glm::dot(d, d) < thresholdPixels * thresholdPixels) return 0;
    const double a = std::atan2(static_cast<double>(d.y), static_cast<double>(d.x)) * 180.0 / std::numbers::pi;
    // The order of the tests settles the diagonals: exactly 45 or 135 degrees is up, exactly -45
    // or -135 is down, and right gets only what lies between. Left is the remainder because its
    // sector straddles the jump from 180 to -180.
    if (a >= 45 && a <= 135) return 1;
    if (a >= -135 && a <= -45) return 3;
    if (a >= -45 && a <= 45) return 2;
    return 4;
}

ScreenToLocal& ScreenToLocal::ins() {
    static ScreenToLocal screenToLocal;
    return screenToLocal;
}

void ScreenToLocal::init() { layer = MapNode::ins().entityLayer0; }

Engine::Vec2 ScreenToLocal::exe(Engine::Vec2 canvasPoint) const {
    // Until `init` has bound a layer, the point comes back unchanged, in canvas units.
    return layer ? layer->toLocal(canvasPoint) : canvasPoint;
}

UiTouch& UiTouch::ins() {
    static UiTouch touch;
    return touch;
}

// The object is a static that outlives a level, so the drag state and the cell pointer of an
// earlier board are cleared before anything else.
void UiTouch::init() {
    state = 0;
    cellSelected = nullptr;
    root = layerNode();
    if (!root) return;
    root->hit = true;
    // The handlers are assigned to one component, so a repeated `init` replaces them and a drag is
    // never handled twice.
    const auto drag = root->getOrAdd<Ox::EventTriggerDrag>();
    drag->onBeginDrag = [this](const Engine::PointerEvent& e) { onBeginDrag(e); };
    drag->onDrag = [this](const Engine::PointerEvent& e) { onDrag(e); };
    drag->onEndDrag = [this](const Engine::PointerEvent& e) { onEndDrag(e); };
    root->getOrAdd<Ox::EventTriggerPointer>()->onPointerUp = [this](const Engine::PointerEvent& e) { onPointerUp(e); };
    setEnabled(false);
}

bool UiTouch::listening() const { return root && root->isShown(); }

// Pieces may still glide, drop in or spring back when the rules hand the board back; a swipe then would start on
// a piece that is not yet where it seems to be.
void UiTouch::setEnabled(bool val) {
    // An earlier wait is dropped whichever way the switch goes. Repeated calls thus leave one
    // check running at most, and an old wait cannot switch the layer on after a later switch-off.
    restWait.kill();
    restWait = {};
    if (!val || BoardRest::exe()) return switchOn(val);
    restWait = Engine::every(MapNode::ins().root, 0.0f, [this] {
        if (!BoardRest::exe()) return;
        restWait.kill();
        restWait = {};
        switchOn(true);
    });
}

void UiTouch::switchOn(bool val) {
    if (root) root->setActive(val);
}

void UiTouch::onBeginDrag(const Engine::PointerEvent& event) {
    if (state != 0 || !listening()) return;
    // The length of the drag is measured from where it was recognised, but the piece is looked up
    // where the finger went down, since by now the finger may have slid onto the neighbour.
    recognition.posOrigin = event.position;
    cellSelected = cellAt(event.pressPosition);
    // A press on no cell or on an empty one leaves the state at 0, and `onDrag` then ignores the
    // rest of the drag.
    state = cellSelected && cellSelected->entity ? 1 : 0;
}

void UiTouch::onDrag(const Engine::PointerEvent& event) {
    if (state != 1 || !listening()) return;
    const int gesture = recognition.exe(event.position);
    if (gesture == 0) return;
    // Cleared before the swap is asked for, so later moves of the same drag do nothing: one drag
    // gives at most one swap, accepted or refused.
    state = 0;
    swapOperate(*cellSelected, gesture);
}

void UiTouch::onEndDrag(const Engine::PointerEvent&) { state = 0; }

// A drag too short to be a gesture leaves the layer on, so it ends here as a tap on the cell where
// the finger lifts.
void UiTouch::onPointerUp(const Engine::PointerEvent& event) {
    state = 0;
    // The layer may have been switched off by this very gesture's swap; a switched-off layer takes nothing.
    if (!listening()) return;
    Cell* cell = cellAt(event.position);
    if (!cell) return;
    const Coord tapped[] = {cell->coord};
    // The guide is asked first, so a tap that it refuses never reaches `ActivateCombine`. If
    // either says no, the tap ends with input still on.
    if (!Guide::ins().touch(tapped) || !ActivateCombine::exe(*cell)) return;
    setEnabled(false);
    hintStop();
    Guide::ins().act();
    Flow::ins().exe();
    Flow::ins().countdownStep();
}

// Drags off the board, toward an empty cell or from a cell that has lost its piece end silently,
// without the refusal animation.
void UiTouch::swapOperate(Cell& selected, int gesture) {
    const Coord coord1 = selected.coord;
    const Coord coord2 = getCoordTarget(coord1, gesture);
    Cell* cell2 = MapHelper::getCell(coord2);
    if (!cell2 || !cell2->entity || !selected.entity) return;
    // A tutorial step that leads the player refuses any other move without a word.
    const Coord pair[] = {coord1, coord2};
    if (!Guide::ins().touch(pair)) return;
    // Bound before `Swap::exe`, so the presentation gets the dragged piece first and its neighbour
    // second, whatever the cells hold by then.
    Entity& e1 = *selected.entity;
    Entity& e2 = *cell2->entity;
    if (SwapJudge::exe(coord1, coord2)) {
        setEnabled(false);
        hintStop();
        Guide::ins().act();
        const SwapType type = SwapTypeJudge::ins().exe(e1.skill.type, e2.skill.type);
        Swap::exe(coord1, coord2);
        SwapPresentation::exe(e1, e2, swapSeconds, type);
        SwapMemory& memory = SwapMemory::ins();
        // Read from the cells after the swap, so the order follows the cells: first what now
        // stands where the drag began.
        memory.data = {selected.entity, cell2->entity};
        memory.type = type;
        // The flow starts after the same time that the presentation was given, so the rules do not
        // resolve the move while the pieces are still changing places.
        Engine::after(MapNode::ins().root, swapSeconds, [] {
            Flow::ins().exe();
            Flow::ins().countdownStep();
        });
        return;
    }
    hintStop();
    hintStart();
    SwapPresentation::deny(e1, e2);
    setEnabled(false);
    Engine::after(MapNode::ins().root, denySeconds, [this] { afterDeny(); });
}

// The level may have ended, or a hint search begun, during the 0.61 seconds of the refusal. The
// layer then stays off until someone else calls `setEnabled(true)`.
void UiTouch::afterDeny() {
    const FlowState& flow = FlowState::ins();
    const bool underway = GameRet::ins().ret == GameRetType::None && flow.judgeRet == GameJudgeRet::Underway;
    if (underway && flow.isComplete && !HintSearch::running()) setEnabled(true);
}

// Up is +y: from (3, 4), gesture 1 gives (3, 5) and gesture 4 gives (2, 4). The result may lie off
// the board, so `swapOperate` checks the cell. An unknown gesture gives the same coordinate back.
Coord UiTouch::getCoordTarget(Coord coord, int gesture) {
    switch (gesture) {
    case 1: return {coord.x, coord.y + 1};
    case 2: return {coord.x + 1, coord.y};
    case 3: return {coord.x, coord.y - 1};
    case 4: return {coord.x - 1, coord.y};
    default: return coord;
    }
}

} // namespace GameMt
