#include "GameSim/ui/staff/UiEmployee.h"

#include "Common/audio/Sound.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/progress/Employees.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/ui/staff/UiEmployeeDetail.h"
#include "GameSim/world/roles/RoleFactory.h"

namespace GameSim {
namespace {

/// Someone still to come; the template's question marks stay.
void showBlank(const NodeRef& cell) {
    Cell::setBackdropGreyed(cell, true);
    setIcon(cell->get<Image>("Icon"), portraitOf("Unknown"));
    for (const char* part : {"Click", "Grade", "Method", "Work", "Hint"}) cell->find(part)->setActive(false);
}

void showEmployee(const NodeRef& cell, const CfgEmployee::Item& entry) {
    RoleGradeState state = RoleGradeState::get(entry.roleId);
    bool hired = state.cfgCurrent;
    bool forHire = !hired && entry.method == CfgEmployee::Item::Method::Hired;

    cell->name = entry.roleId;
    cell->get<Text>("Name")->setText(RoleStringHelper::getName(entry.roleId));
    setIcon(cell->get<Image>("Icon"), portraitOf(entry.roleId));
    Cell::setBackdropGreyed(cell, !hired);
    Cell::setIconGreyed(cell, !hired);
    UiFoodGrade::show(cell->find("Grade"), state);
    showRow(cell->find("Cost"), forHire ? std::optional(state.cfgNext->costMoney) : std::nullopt);
    cell->find("Method")->setActive(!hired && !forHire);
    cell->find("Work")->setActive(hired);
    cell->find("Hint")->setActive(EmployeeConditionTest::canHire(entry));
    cell->find("Click")->onClick([&entry] {
        UiEmployeeDetail::create(entry);
        trackUi("UiEmployee", "ItemClick_Id_" + entry.roleId);
    });
}

} // namespace

Ref<UiEmployee> UiEmployee::createAndShow() {
    trackUi("UiEmployee", "Show");
    ins = openPanel<UiEmployee>("Employee");
    return ins;
}

void UiEmployee::init() {
    NodeRef model = ScrollList::itemModel(root->find("sv"));
    for (const CfgEmployee::Item& entry : CfgEmployee::data) {
        if (entry.roleId.empty()) {
            showBlank(copyBeside(model));
        } else {
            showEmployee(copyBeside(model), entry);
        }
    }
    Common::ButtonClickSoundSetter::add(root);
}

} // namespace GameSim
