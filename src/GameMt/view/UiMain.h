// The level's UI as far as the rules reach it: the panels that they ask to show a changed value. The level's view
// makes the panels and hangs them here for the length of the level.
#pragma once

namespace GameMt::Ui {

class UiGoal {
public:
    virtual ~UiGoal() = default;
    /// Shows every goal's count from the local player's goals.
    virtual void refresh() = 0;
};

struct UiMain {
    static UiMain& ins() {
        static UiMain ui;
        return ui;
    }
    /// None while no level's view is up.
    UiGoal* goal = nullptr;
};

} // namespace GameMt::Ui
