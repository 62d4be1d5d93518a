// The shell of the restaurant's popups, and the small parts that several of them use.
#pragma once

#include "GameSim/ui/Widget.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {

class Panel : public Widget {
public:
    /// A copy, in the scene's popup layer, of the template "Game2/Ui/NAME".
    static NodeRef instantiate(const std::string& name);

    /// Binds the shell. Closing destroys the panel unless it says otherwise.
    void onAttach() override;
    void close() const { popup.Close(); }
    /// Plays a video. If it is watched to the end, the panel closes and the reward is given.
    void closeAfterVideo(Action reward);

    Ox::UiPopup popup;
};

/// Makes a panel of the template, binds it with `T::init(args...)` and pops it in.
template <class T, class... Args>
Ref<T> openPanel(const std::string& name, Args&&... args) {
    Ref<T> panel = bindWidget<T>(Panel::instantiate(name), std::forward<Args>(args)...);
    panel->popup.Show();
    return panel;
}

/// Reports what the player does in a panel.
void trackUi(std::string_view panel, std::string_view action);

/// A strip of buttons, each with the faces "Normal" and "Selected".
class UiTabHeader {
public:
    /// Selects the first tab, and tells `onClickBtn` so.
    void init(const NodeRef& trans, std::function<void(int)> onClickBtn);
    /// Only shows the choice.
    void select(int idx) const;

    std::vector<Ref<Button>> btns;
};

/// The cells of the shop, the menu, the staff and the handbook: a backdrop "bg" behind an "Icon".
namespace Cell {
/// What the player does not have yet is greyed.
void setBackdropGreyed(const NodeRef& cell, bool greyed);
void setIconGreyed(const NodeRef& cell, bool greyed);
/// Tints the backdrop for a moment and wiggles the cell.
void drawAttention(const NodeRef& cell);
} // namespace Cell

namespace ScrollList {
/// A cell that a task points at stands this far below the top of the view.
constexpr float HintBelowTop = 300;

/// The hidden model of a list's cells.
NodeRef itemModel(const NodeRef& sv);
/// Brings a child of the content that far below the top of the view, or as near as the list's ends allow.
void scrollTo(const NodeRef& sv, const NodeRef& child, float belowTop);
void scrollToTop(const NodeRef& sv);
} // namespace ScrollList

/// A button that cannot be pressed shows its face "Off" instead.
void setAvailable(const NodeRef& button, bool available);
/// Fills a row's "Val" and shows the row, or hides it when there is nothing to show.
void showRow(const NodeRef& row, std::optional<int> value);
/// For the rows in which 0 means that there is nothing to show.
std::optional<int> ifPositive(int value);

/// A badge with a grade counted from 1, or "Max".
namespace UiFoodGrade {
/// For a dish or a member of staff; it is hidden while they have no grade yet.
template <class State>
void show(const NodeRef& badge, const State& state) {
    badge->setActive(state.cfgCurrent);
    if (!state.cfgCurrent) return;
    for (const NodeRef& part : badge->children()) part->setActive((part->name == "Max") == !state.cfgNext);
    badge->get<Text>("Val")->setText(state.cfgCurrent->idx + 1);
}
} // namespace UiFoodGrade

} // namespace GameSim
