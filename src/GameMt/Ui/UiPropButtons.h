// The prop bar's row of buttons: one per prop with its count, the two places the row can slide to, and the way the
// row makes room for the column attack's launcher.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/account/PropType.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

namespace GameMt::Ui {

enum class PropUseType {
    /// Used by tapping a cell of the board.
    SelectCell,
    /// Used with the bar's use button.
    Button,
};

class UiPropButton {
public:
    virtual ~UiPropButton() = default;

    /// `node` is the button's root, named as its prop.
    void init(const Engine::NodeRef& node);
    /// The count from the account.
    void refresh();
    void showCount();
    void showBlockade();
    /// Arms the prop, or says why it cannot be used.
    void onClick();

    virtual PropType propType() const { return type; }
    /// Covers the button with its blockade, whose first text says why the prop cannot be used.
    virtual void showBlockade(const std::string& text);
    /// The button's node, which the tutorial points at.
    virtual Engine::NodeRef buttonRoot() const { return root; }

    Engine::NodeRef root;
    PropType type = PropType::None;
    PropUseType useType = PropUseType::SelectCell;
    Engine::Ref<Engine::Button> btn;
    Engine::NodeRef blockade, icon;
    Engine::Ref<Engine::Text> txtCount;
};

/// The row slides between its start and one place further left.
class UiPropButtonListShift {
public:
    static constexpr float shiftDistance = 100;
    static constexpr float shiftSeconds = 0.3f;

    /// `node` is the list's root, which holds "btnLeft" and "btnRight".
    void init(const Engine::NodeRef& node);
    void onClick_Left();
    void onClick_Right();
    /// Every button goes to `n` units right of its start place.
    void moveButton(float n);

    std::vector<UiPropButton*> buttons;
    /// 0 at the start, -1 once shifted left.
    int n = 0;

private:
    std::vector<float> startX;
};

class UiPropButtonList {
public:
    static constexpr float retractDistance = 120;
    static constexpr float retractSeconds = 0.3f;

    /// `node` is the bar's root.
    void init(const Engine::NodeRef& node);
    /// A button for each child of the inner list named as a prop.
    void initPropButtons();
    /// Every count from the account.
    void refresh();
    void setButtonsEnabled(bool enabled);
    /// The row drops out of the way, and comes back to its own place.
    void retract();
    void retract2();

    static const std::map<PropType, PropUseType>& propUseType();

    Engine::NodeRef root;
    std::vector<std::unique_ptr<UiPropButton>> buttons;
    UiPropButtonListShift shift;

private:
    float restY = 0;
};

} // namespace GameMt::Ui
