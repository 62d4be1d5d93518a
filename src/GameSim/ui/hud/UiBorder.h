// The HUD: the currencies along the top of the restaurant's screen and the buttons around it.
#pragma once

#include "Common/ui/UiMoney.h"
#include "Engine/Engine.h"
#include "GameSim/ui/hud/StoreGradeViews.h"

namespace GameSim {
using namespace Engine;

/// A red dot on a HUD button, shown while there is something there that the player can buy now.
class UiBtnHint {
public:
    virtual ~UiBtnHint() = default;
    /// Tests at once, and again every few seconds for as long as the scene runs.
    void init(NodeRef dot);
    void refresh() const;
    void startAutoRefresh() const;
    virtual bool test() const = 0;

    NodeRef root;
};

/// On the shop button: some grade of some location can be bought.
class UiBuildBtnHint : public UiBtnHint {
public:
    bool test() const override;
};

/// On the menu button: the next dish of some device can be learned.
class UiFoodBtnHint : public UiBtnHint {
public:
    bool test() const override;
};

/// On the staff button: somebody who can be hired with money is not hired yet, and can be paid for now.
class UiEmployeeBtnHint : public UiBtnHint {
public:
    bool test() const override;
};

/// The button into the next match-three level, with that level's number.
class UiBtnGame {
public:
    void init(NodeRef trans);
    void refresh() const;
    static void onClick();

    NodeRef root;
    NodeRef badge;
    Ref<Text> levelIdx;
};

/// On the task button: a main task or an achievement step can be received.
class UiTaskBtnHint : public UiBtnHint {
public:
    bool test() const override;
};

/// Opens the tasks popup.
class UiBtnTask {
public:
    void init(NodeRef trans);

    NodeRef root;
    UiTaskBtnHint hint;
};

class UiBorder {
public:
    /// Binds the child "Border" of the interface root; a button that the HUD lacks stays unwired.
    void init(const NodeRef& trans);
    /// Story mode hides the HUD.
    void show(bool var) const { root->setActive(var); }

    NodeRef root;
    Common::UiMoney money;
    Common::UiMoney2 money2;
    UiBtnGame btnGame;
    Ref<Button> btnArticle;
    UiBtnTask btnTask;
    UiStoreGrade storeGrade;
    UiBuildBtnHint buildHint;
    UiFoodBtnHint foodHint;
    UiEmployeeBtnHint employeeHint;
};

} // namespace GameSim
