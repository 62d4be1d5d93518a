// The level's UI as far as the rules reach it: the panels that they ask to show a changed value. The level's view
// makes the panels and hangs them here for the length of the level.
#pragma once

#include <string>
#include <vector>

#include "Common/account/PropType.h"

namespace GameMt::Ui {

class UiGoal {
public:
    virtual ~UiGoal() = default;
    /// Shows every goal's count from the local player's goals.
    virtual void refresh() = 0;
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
    /// None while no level's view is up.
    UiGoal* goal = nullptr;
    /// The level's prop bar.
    std::vector<UiPropButton*> propButtons;
};

} // namespace GameMt::Ui
