// The staff panel: the roster, one cell each, and the detail that hires a member of staff or raises their grade.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Engine.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/ui/menu/FoodCells.h"
#include "Ox/ui/UiPopup.h"

namespace GameSim {

class UiEmployeeItem {
public:
    void init(NodeRef trans);
    void refresh() const;
    void onClick() const;

    CfgEmployee::Item cfgEmployeeItem;
    NodeRef root;
    Ref<Button> btn;
    Ref<Image> bg;
    Ref<Text> name;
    Ref<Image> icon;
    Ref<Text> cost;
    Ref<Text> method;
    NodeRef hint;
    UiFoodGrade grade;
};

/// Built anew at every opening, and gone when it closes or once someone is hired or upgraded.
class UiEmployee : public Component {
public:
    static inline Ref<UiEmployee> ins;

    static Ref<UiEmployee> createAndShow();
    /// As an opening does, on a node that is already placed, without the popup.
    void init(NodeRef trans);
    void refresh();

    NodeRef root;
    Ox::UiPopup popup;
    std::vector<std::unique_ptr<UiEmployeeItem>> items;
};

class UiEmployeeDetailCost {
public:
    void init(const NodeRef& trans);
    void refresh(const RoleGradeState& roleGradeState) const;

    NodeRef root;
    Ref<Text> money;
    Ref<Text> money2;
};

class UiEmployeeDetail : public Component {
public:
    /// Shown at once; the caller sets `cfgEmployeeItem` and refreshes.
    static Ref<UiEmployeeDetail> create();
    void refresh();
    void refreshBase() const;
    /// Hidden when no store grade is asked for.
    void refreshConditionStoreGrade(int n) const;
    static std::string getDescrString(const CfgRoleGrade::Item::RoleAttribute& attribute);
    void onClick();
    bool check();
    /// The detail and the panel under it.
    void destroyBoth() const;

    CfgEmployee::Item cfgEmployeeItem;
    NodeRef root;
    Ref<Button> btnOK;
    UiFoodGrade grade;
    UiEmployeeDetailCost cost;
    Ref<Text> conditionStoreGrade;
    RoleGradeState roleGradeState;
    Ox::UiPopup popup;
};

} // namespace GameSim
