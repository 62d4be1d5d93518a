/*
 * Builds one button per prop found in the scene and arms a prop when its button is clicked. Arming
 * only prepares the bar: it locks the row, sets the prop type on the touch layer and, where
 * needed, on the use button, and lifts the parts involved above the mask. Spending the prop
 * happens later in those two, and UiProp::end() frees the row again. The row also slides sideways
 * and drops down, both measured from places saved at init.
 */
#include "GameMt/Ui/UiPropButtons.h"

#include "Common/account/Account.h"
#include "Common/ui/Dialogs.h"
#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/snapshot/Record.h"
#include "GameMt/view/Speak.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/guide/Guide.h"
#include "Ox/text/StringTable.h"

namespace GameMt::Ui {

namespace {
constexpr float cannotUndoSeconds = 2;
constexpr Engine::Vec3 cannotUndoOffset{0, 50, 0};

int countOf(PropType type) { return Common::Account::ins().propCount.get(type); }
} // namespace

void UiPropButton::init(const Engine::NodeRef& node) {
    root = node;
    icon = root->find("Icon");
    btn = root->firstBelow<Engine::Button>();
    btn->onClick.add([this] { onClick(); });
    if (const Engine::NodeRef add = root->tryFind("Add")) add->destroy();
    txtCount = root->get<Engine::Text>("Count/Val");
    blockade = root->find("Blockade");
    blockade->setActive(false);
    // Only shows the count's box. The number waits for refresh(), because the list sets the type
    // after this call.
    showCount();
}

void UiPropButton::refresh() {
    txtCount->setText(countOf(type));
    showCount();
}

void UiPropButton::showCount() { txtCount->node()->parent()->setActive(true); }

void UiPropButton::showBlockade() {
    blockade->setActive(true);
    icon->setActive(false);
    btn->node()->setActive(false);
    txtCount->node()->parent()->setActive(false);
}

void UiPropButton::showBlockade(const std::string& text) {
    if (const auto label = blockade->firstBelow<Engine::Text>()) label->setText(text);
    showBlockade();
}

void UiPropButton::onClick() {
    Guide::ins().act();
    UiMain& hud = UiMain::ins();
    const int count = countOf(type);
    const std::string name(nameOf(type));
    // Both refusals return before anything is armed or lifted, so there is nothing to put back.
    if (count <= 0) {
        const auto description = Common::UIDescription::create();
        description->root->setParent(hud.root);
        description->text->setText(Ox::StringTable::get("NumericalDescr#MtProp" + name, {{"Count", count}}));
        return;
    }
    if (type == PropType::Rollback && !Rollback::canRecover()) {
        if (const auto bubble = Speak::show(Ox::StringTable::get("Rollback_cannot_use"), cannotUndoSeconds)) {
            bubble->root->setParent(root);
            // Set after the parent, as the offset counts from the button; the bubble is kept on
            // screen last, once its place is known.
            bubble->root->setPosition(cannotUndoOffset);
            Speak::keepOnScreen(*bubble);
        }
        return;
    }
    UiProp& bar = hud.prop;
    // Keeps a second prop from being armed over this one until end() enables the row.
    bar.buttonList.setButtonsEnabled(false);
    bar.showEffect(root);
    // Switched on for use-button props too: a tap on the board then cancels them.
    bar.touch.setEnabled(true);
    bar.touch.type = type;
    bar.propDescription.show(true);
    bar.propDescription.refresh(type);
    if (useType == PropUseType::Button) {
        bar.buttonUse.propType = type;
        bar.buttonUse.show(true);
    }
    UiHighLightCtrl& lift = UiHighLightCtrl::ins();
    // The board spans the description's place, so it goes first and is drawn beneath it.
    if (useType == PropUseType::SelectCell) lift.add(MapNode::ins().root, false);
    lift.add(root, true);
    lift.add(bar.propDescription.root, true);
    lift.add(bar.touch.root, true);
    // Lifted last so that it lies over the touch layer, which would otherwise take its taps.
    lift.add(bar.buttonUse.root, true);
    lift.showFade(true);
}

// The buttons must be listed and in their start places before this call, since startX is matched
// to them by index.
void UiPropButtonListShift::init(const Engine::NodeRef& node) {
    node->find("btnLeft")->onClick([this] { onClick_Left(); });
    node->find("btnRight")->onClick([this] { onClick_Right(); });
    startX.clear();
    for (const UiPropButton* button : buttons) startX.push_back(button->root->position().x);
}

// Targets count from the start place, so repeated or interrupted slides do not add up. A button
// that starts at x 40 goes to -60 for an offset of -100 and back to 40 for 0.
void UiPropButtonListShift::moveButton(float offset) {
    for (size_t i = 0; i < buttons.size(); ++i) Engine::moveXTo(buttons[i]->root, startX[i] + offset, shiftSeconds);
}

void UiPropButtonListShift::onClick_Right() {
    // The row has just two places: from 0 the first click gives -1 and slides, and a second click
    // does nothing.
    if (n < 0) return;
    --n;
    moveButton(-shiftDistance);
}

void UiPropButtonListShift::onClick_Left() {
    if (n >= 0) return;
    ++n;
    moveButton(0);
}

const std::map<PropType, PropUseType>& UiPropButtonList::propUseType() {
    static const std::map<PropType, PropUseType> types{
        {PropType::Hammer, PropUseType::SelectCell},  {PropType::AttackH, PropUseType::SelectCell},
        {PropType::AttackV, PropUseType::SelectCell}, {PropType::AttackPath, PropUseType::SelectCell},
        {PropType::Rearrange, PropUseType::Button},   {PropType::Rollback, PropUseType::Button},
    };
    return types;
}

void UiPropButtonList::init(const Engine::NodeRef& node) {
    root = node->find("ButtonList");
    restY = root->position().y;
    initPropButtons();
    // The shift holds bare pointers to buttons owned by this list, so they are gathered after the
    // buttons are built and before shift.init reads their positions.
    for (const auto& button : buttons) shift.buttons.push_back(button.get());
    shift.init(root);
}

void UiPropButtonList::initPropButtons() {
    buttons.clear();
    for (const Engine::NodeRef& child : root->find("ButtonList")->children()) {
        const auto type = propTypeNamed(child->name);
        if (!type) continue;
        // Held by pointer because the click handler keeps the button's address, which must not
        // change as the vector grows.
        auto button = std::make_unique<UiPropButton>();
        button->init(child);
        button->type = *type;
        // A prop missing from the table keeps the default, SelectCell.
        if (const auto use = propUseType().find(*type); use != propUseType().end()) button->useType = use->second;
        buttons.push_back(std::move(button));
    }
}

void UiPropButtonList::refresh() {
    for (const auto& button : buttons) button->refresh();
}

void UiPropButtonList::setButtonsEnabled(bool enabled) {
    for (const auto& button : buttons) button->btn->interactable = enabled;
}

// Reckoned from the saved rest height and not the present one, so a call during a slide still ends
// at the right place. A rest height of -400 gives -520, and retract2 returns to -400.
void UiPropButtonList::retract() { Engine::moveYTo(root, restY - retractDistance, retractSeconds); }

void UiPropButtonList::retract2() { Engine::moveYTo(root, restY, retractSeconds); }

} // namespace GameMt::Ui
