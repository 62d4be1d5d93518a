// The pre-level popup's row of booster toggles: which boosters the player takes into the level, and how many of
// each the account holds.
#pragma once

#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"

namespace GameMt {

/// One booster: its picture, the account's count, and whether it is chosen.
class UiBoosterItem {
public:
    void init(Engine::NodeRef node);
    /// Deselects it and shows the account's count; a blockaded item is left as it is.
    void refresh();
    /// A booster that the account had none of at the last refresh cannot be chosen: its description shows instead.
    void onClick();
    void prompt() const;
    void showSelected(bool v) const;
    void showBlockade(bool v) const;
    void refreshCount();
    void refreshIcon() const;

    // Free boosters while a window runs, and the lock of the first levels (UiBoostUnlimited.cpp).
    void refreshUnlimited();
    void setUnlimited(bool v);
    void refreshBlockable() const;

    Engine::NodeRef root;
    /// "BombH", "BombArea" or "Rainbow".
    std::string entityId;
    /// The account's, at the last refresh.
    int count = 0;
    bool isSelected = false;

    Engine::NodeRef bgSelected, bgUnselected, countUnlimited, flagSelected, flagUnselected, icon, add, blockade,
        unlimitedCountdown;
    Engine::Ref<Engine::Text> txtCount;
    Engine::Ref<Engine::Button> btn;

private:
    Engine::Tween countdownLoop;
};

class UiBoost {
public:
    /// The booster ids of the row, in its order.
    static constexpr const char* EntityIds[] = {"BombH", "BombArea", "Rainbow"};

    /// `trans` is the popup's root; its "Booster/List" holds at least three items.
    void init(const Engine::NodeRef& trans);
    /// Every item deselected and counted afresh.
    void refreshSelected();

    Engine::NodeRef root;
    /// Exactly three, bound to the first three children of the list.
    std::vector<UiBoosterItem> selectedEntites;
};

} // namespace GameMt
