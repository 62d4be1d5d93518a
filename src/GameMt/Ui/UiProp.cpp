/*
 * Carries an armed prop through to its use or its cancelling. A tap on the touch layer spends a
 * cell prop, and the use button spends a reshuffle or an undo; both paths wait for an idle board,
 * disarm through UiProp::end() and take one from the account. FlowState's isComplete serves as the
 * board lock: it is cleared before an effect starts, so that boardIdle() refuses further uses. The
 * prop types held by the touch layer and the use button are set when a prop is armed and are left
 * in place by end().
 */
#include "GameMt/Ui/UiProp.h"

#include "Common/account/Account.h"
#include "Engine/tween/Tween.h"
#include "GameMt/Ui/UiHighLight.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/hint/Rearrange.h"
#include "GameMt/rules/snapshot/Record.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/prop/AttackHorizontal.h"
#include "GameMt/view/prop/AttackPath.h"
#include "GameMt/view/prop/AttackVertical.h"
#include "GameMt/view/prop/Hammer.h"
#include "GameMt/view/touch/UiTouch.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/EventTrigger.h"

namespace GameMt::Ui {

namespace {

/// A prop changes the board only while it stands still and the level goes on.
bool boardIdle() { return FlowState::ins().isComplete && GameRet::ins().ret == GameRetType::None; }

/// From the use on, the board is busy: no swap starts and no second prop is used during the prop's wind-up, and the
/// move flow that the prop ends with unlocks it.
void lockBoard(bool locked = true) {
    // A cleared isComplete is what makes boardIdle() false. The touch callback is optional and may
    // be unset.
    FlowState::ins().isComplete = !locked;
    if (FlowViews::ins().touch) FlowViews::ins().touch(!locked);
}

// Does not check that any are left: the prop button refuses to arm a prop whose count is 0.
void take(PropType type) {
    Common::Account::ins().propCount.add(type, -1);
    Common::AccountPersist::save();
    UiMain::ins().prop.buttonList.refresh();
}

} // namespace

void UiPropDescription::init(const Engine::NodeRef& node) {
    root = node->find("PropDescription");
    root->setActive(false);
    title = root->get<Engine::Text>("Title");
    text = root->get<Engine::Text>("Text");
    const Engine::NodeRef icon = root->find("Icon");
    icon->setActive(true);
    // Filed by node name, which has to equal nameOf() of the prop for refreshIcon to find it.
    for (const Engine::NodeRef& child : icon->children()) icons[child->name] = child;
}

void UiPropDescription::show(bool visible) { root->setActive(visible); }

void UiPropDescription::refresh(PropType type) {
    title->setText("");
    text->setText("");
    const std::string description = Ox::StringTable::get(std::string(nameOf(type)) + "_Descr");
    std::vector<std::string> parts;
    // "Hammer:Breaks a piece" gives the title "Hammer" and the text "Breaks a piece". Empty pieces
    // are skipped, a third piece is ignored, and an empty description leaves both labels blank.
    // With no colon left, the clamp to size() takes the rest as the last piece and ends the loop.
    for (size_t from = 0; from <= description.size();) {
        const size_t colon = std::min(description.find(':', from), description.size());
        if (colon > from) parts.push_back(description.substr(from, colon - from));
        from = colon + 1;
    }
    if (!parts.empty()) title->setText(parts[0]);
    if (parts.size() > 1) text->setText(parts[1]);
    refreshIcon(type);
}

void UiPropDescription::refreshIcon(PropType type) {
    for (const auto& [name, icon] : icons) icon->setActive(false);
    if (const auto icon = icons.find(std::string(nameOf(type))); icon != icons.end()) icon->second->setActive(true);
}

void UiPropButtonUse::init(const Engine::NodeRef& node) {
    root = node->find("btnUse");
    root->setActive(false);
    root->onClick([this] { onClick(); });
}

// The button grows from 0.1 to 1.2 in 0.3 seconds and settles at 1 in another 0.1, while its alpha
// rises from 0 to 1 over the first 0.3.
void UiPropButtonUse::show(bool visible) {
    root->setActive(visible);
    root->setScale(startScale);
    Engine::sequence(root)
        .then(Engine::scaleTo(root, popScale, popSeconds))
        .then(Engine::scaleTo(root, 1, settleSeconds));
    root->alpha = 0;
    Engine::fadeTo(root, 1, popSeconds);
}

void UiPropButtonUse::onClick() {
    // The reshuffle and the undo take the board as it stands; while it moves the prop stays armed.
    if (!boardIdle()) return;
    // end() calls this again below; by then the list is empty, so no node is moved twice.
    UiHighLightCtrl::ins().recover();
    const PropType type = propType;
    if (type == PropType::Rearrange) {
        lockBoard();
        // With no arrangement found the board stays as it was, and no flow comes to unlock it.
        if (!Rearrange::exe()) lockBoard(false);
    } else if (type == PropType::Rollback) {
        if (Rollback::canRecover()) Sound::ins().undo();
        Rollback::recover();
    }
    take(type);
    UiMain::ins().prop.end();
}

void UiPropTouch::init(const Engine::NodeRef& node) {
    root = node->find("Touch");
    root->getOrAdd<Ox::EventTriggerPointer>()->onPointerUp = [this](const Engine::PointerEvent& e) { onPointerUp(e); };
    setEnabled(false);
}

void UiPropTouch::setEnabled(bool enabled) { root->setActive(enabled); }

void UiPropTouch::onPointerUp(const Engine::PointerEvent& event) {
    if (!boardIdle()) return;
    setEnabled(false);
    // Disarming comes before the hit test, which returns the lifted board to its own parent before
    // the screen position is turned into a cell. It also means that a tap that misses puts the
    // prop down without spending it, since take() is reached only after an effect has started.
    UiMain::ins().prop.end();
    Cell* cell = CellHitTest::exe(ScreenToLocal::ins().exe(event.position));
    if (!can(cell)) return;
    if (BoardViews::ins().hintStop) BoardViews::ins().hintStop();
    // The lock precedes exe() in each case: set afterwards, it could undo an unlock made during
    // the call and leave the board shut.
    switch (type) {
    case PropType::Hammer:
        lockBoard();
        Hammer::exe(*cell);
        break;
    case PropType::AttackH:
        lockBoard();
        AttackHorizontal::exe(*cell);
        break;
    case PropType::AttackV:
        lockBoard();
        AttackVertical::exe(*cell);
        break;
    case PropType::AttackPath:
        lockBoard();
        AttackPath::exe(*cell);
        break;
    // A tap on the board only puts an armed reshuffle or undo down.
    default: return;
    }
    take(type);
}

// A null cell means the tap hit none. A Block with no layers is refused, the same Block with one
// layer above or under it is accepted, and a cell with neither piece nor layers is refused.
bool UiPropTouch::can(const Cell* cell) {
    if (!cell) return false;
    if (!cell->entityLayers.empty() || !cell->entityLayersNegative.empty()) return true;
    return cell->entity && cell->entity->skill.type != SkillType::Block;
}

void UiProp::init(const Engine::NodeRef& node) {
    root = node->find("Prop");
    touch.init(root);
    propDescription.init(root);
    effect = root->find("ButtonList/EffectActivate");
    effect->setActive(false);
    buttonUse.init(root);
    buttonList.init(root);
    // Comes after the list's init, which creates the buttons whose counts are filled in here.
    buttonList.refresh();
}

void UiProp::showEffect(const Engine::NodeRef& parent) {
    effect->setActive(true);
    effect->setParent(parent);
    effect->moveToBack();
    // Zeroed after the change of parent, so that the glow sits at the armed button's origin.
    effect->setPosition(Engine::Vec3(0));
}

// May be called with nothing armed, since it only sets the resting state.
void UiProp::end() {
    UiHighLightCtrl::ins().recover();
    buttonList.setButtonsEnabled(true);
    propDescription.show(false);
    effect->setActive(false);
    buttonUse.show(false);
    touch.setEnabled(false);
}

// The touch layer answers for both kinds of prop, because arming switches it on for the use-button
// props as well. Before init there is no root, and the answer is false.
bool UiProp::armed() const { return touch.root && touch.root->isActive(); }

} // namespace GameMt::Ui
