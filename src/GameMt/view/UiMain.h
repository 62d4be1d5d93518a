// The level's UI as far as the rules reach it: the panels that they ask to show a changed value. The level's view
// makes the panels and hangs them here for the length of the level.
#pragma once

#include <string>
#include <vector>

#include "Common/account/PropType.h"
#include "Engine/scene/Component.h"

namespace GameMt::Ui {

class UiGoal {
public:
    virtual ~UiGoal() = default;
    /// Shows every goal's count from the local player's goals.
    virtual void refresh() = 0;
    /// The icon of the goal for this kind, where collected pieces fly; none when the kind is no goal.
    virtual Engine::NodeRef icon(const std::string& /*kindId*/) const { return {}; }
    /// A collected piece of the kind has reached its icon.
    virtual void showCollectAnim(const std::string& /*kindId*/) {}
};

class UiPropButton {
public:
    virtual ~UiPropButton() = default;
    virtual PropType propType() const = 0;
    /// Covers the button with its blockade, whose first text says why the prop cannot be used.
    virtual void showBlockade(const std::string& text) = 0;
};

struct UiMain {
    static UiMain& ins() {
        static UiMain ui;
        return ui;
    }
    /// The level's HUD, with the board's touch layer "Touch"; none while no level's view is up.
    Engine::NodeRef root;
    /// The text of the moves left.
    Engine::NodeRef stepText;
    /// None while no level's view is up.
    UiGoal* goal = nullptr;
    /// The level's prop bar.
    std::vector<UiPropButton*> propButtons;
};

} // namespace GameMt::Ui
