// A dish up close: what it earns and costs, and the one button that learns it or raises its grade.
#pragma once

#include "Engine/Engine.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/ui/menu/FoodCells.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {

class UiFoodListItem;
class UiFoodDetail;

/// Its label says what a click does: develop a new dish or upgrade a learned one.
class UiFoodDetailBtn {
public:
    void init(const NodeRef& trans);
    void showGet() const;
    void showUpgrade() const;
    /// Puts the first thing missing to the player.
    bool check() const;
    void onClick_Get() const;
    void onClick_Upgrade() const;

    UiFoodDetail* foodDetail = nullptr;
    Ref<Button> btnOK;
    Ref<Text> txtGet;
    Ref<Text> txtUpgrade;
};

class UiFoodDetailProperty {
public:
    void init(const NodeRef& trans);
    void refresh() const;

    FoodState::Ret state;
    NodeRef root;
    Ref<Text> makingDuration, price, price2, score;
};

class UiFoodDetailCost {
public:
    void init(const NodeRef& trans);
    void refresh() const;

    FoodState::Ret state;
    NodeRef root;
    Ref<Text> costMoney, costMoney4, money4Own;

private:
    /// Where the template puts the coin cost beside the ticket cost.
    Vec3 coinsBesideTickets;
};

class UiFoodDetail : public Component {
public:
    /// Shown at once; the caller sets `foodListItem` and refreshes.
    static Ref<UiFoodDetail> createAndShow();
    void refresh();
    void refreshFoodInfo() const;
    const std::string& foodId() const;
    void destroy() const { root->destroy(); }

    UiFoodListItem* foodListItem = nullptr;
    NodeRef root;
    NodeRef maxGrade;
    Ref<Text> costMoney;
    UiFoodGrade grade;
    UiFoodDetailBtn btns;
    UiFoodDetailProperty property;
    UiFoodDetailCost cost;
    FoodState::Ret state;
    Ox::UiPopup popup;
};

} // namespace GameSim
