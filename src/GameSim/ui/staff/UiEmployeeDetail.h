// One member of staff: what they do and how well, and the button that hires or upgrades them.
#pragma once

#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Refusal.h"
#include "GameSim/ui/Panel.h"

namespace GameSim {

/// Fills the "Icon", "Name" and "Description" of a node; the handbook introduces its customers the same way.
void showRoleInfo(const NodeRef& info, const std::string& roleId);

class UiEmployeeDetail : public Panel {
public:
    static Ref<UiEmployeeDetail> create(const CfgEmployee::Item& entry);
    static std::string getDescrString(const CfgRoleGrade::Item::RoleAttribute& attribute);
    void init(const CfgEmployee::Item& entry);

private:
    std::string attributeText() const;
    void showOffer(bool isForSale) const;
    void showCost(const CfgRoleGrade::Item& next) const;
    void onClick();
    void explain(Refusal refusal);
    void closeWithList() const;

    std::string roleId;
    RoleGradeState state;
};

} // namespace GameSim
