/*
 * Fills a row of reward cells, copying the template when there are too few, and runs the popup
 * that shows them. Dismissing the popup brings a newly gained member of staff into the restaurant
 * and runs the customer unlock.
 */
#include "GameSim/ui/rewards/UiGetAward.h"

#include <algorithm>

#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/progress/Employees.h"
#include "GameSim/management/tasks/Awards.h"
#include "GameSim/ui/Notice.h"
#include "GameSim/ui/Panel.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "Ox/text/StringTable.h"

namespace GameSim {

std::string awardCaption(const Award& award) {
    if (award.awardType != AwardType::Role) return std::to_string(award.n);
    return Ox::StringTable::format("Ui#Game2_Award_Employee", RoleStringHelper::getName(award.str));
}

void UiAwardList::init(const NodeRef& trans) { addCell(trans->find("Item")); }

void UiAwardList::addCell(const NodeRef& cell) {
    // The size before the push is this cell's own index. The award is looked up at the time of the
    // tap, so a cell that is reused by a later refresh describes its new award.
    cell->firstBelow<Button>()->onClick.add([this, idx = items.size()] {
        AwardType type = awards.at(idx).awardType;
        if (type != AwardType::Role) Notice::describe(AwardString::getDescription(type));
    });
    items.push_back(cell);
}

void UiAwardList::refresh(std::span<const Award> awardList) {
    // Copied because the span may refer to the caller's local variable, as in the sign-in panel,
    // while taps come later.
    awards.assign(awardList.begin(), awardList.end());
    while (items.size() < awards.size()) addCell(copyBeside(items.front()));
    // The row grows but never shrinks: after three awards, a refresh with one hides the other two
    // cells and keeps them for reuse.
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->setActive(i < awards.size());
        if (i >= awards.size()) continue;
        setIcon(items[i]->get<Image>("Icon"), AwardIcon::get(awards[i].awardType, awards[i].str));
        items[i]->get<Text>("Val")->setText(awardCaption(awards[i]));
    }
}

Ref<UiGetAward> UiGetAward::createAndShow(std::span<const Award> awards) {
    Sound::getAward();
    return bindWidget<UiGetAward>(Panel::instantiate("GetAward"), awards);
}

void UiGetAward::init(std::span<const Award> awards) {
    // Registers the template as the first cell, which refresh needs as the source of its copies.
    award.init(root->find("Award"));
    award.refresh(awards);
    btn = root->get<Button>("Click");
    btn->onClick.add([this] { onClick(); });
}

void UiGetAward::onClick() const {
    root->destroy();
    auto staff = std::ranges::find(award.awards, AwardType::Role, &Award::awardType);
    // Without a staff award, closing is all there is to do. With several, only the first is acted
    // on.
    if (staff == award.awards.end()) return;
    EmployeeHelper::appear(staff->str);
    CustomerUnlock::exe(true);
}

} // namespace GameSim
