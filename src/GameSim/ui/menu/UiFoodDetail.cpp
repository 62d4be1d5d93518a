#include "GameSim/ui/menu/UiFoodDetail.h"

#include "Common/account/Account.h"
#include "Common/account/Award.h"
#include "Common/ui/Dialogs.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/kitchen/Dishes.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/ui/Notice.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/ui/bubbles/ArticleBubbles.h"
#include "GameSim/ui/menu/UiFoodList.h"
#include "Ox/text/StringTable.h"

namespace GameSim {

Ref<UiFoodDetail> UiFoodDetail::createAndShow(const Ref<UiFoodListItem>& cell) {
    trackUi("UiFoodDetail", "Show");
    return openPanel<UiFoodDetail>("FoodDetail", cell);
}

void UiFoodDetail::init(const Ref<UiFoodListItem>& cell) {
    foodListItem = cell;
    state = FoodState::get(cell->cfgItem->id);
    root->find("btnOK")->onClick([this] { onClick_OK(); });
    showFoodInfo();
    showProperty();
    showCost();
}

void UiFoodDetail::showFoodInfo() const {
    const std::string& id = state.cfgItem->id;
    setIcon(root->get<Image>("Icon"), FoodFactory::getIcon(id));
    root->get<Text>("Name")->setText(FoodStringHelper::getName(id));
    root->get<Text>("Description")->setText(FoodStringHelper::getDescription(id));
    UiFoodGrade::show(root->find("Grade"), state);
}

void UiFoodDetail::showProperty() const {
    const CfgFood::GradeItem *current = state.cfgCurrent, *next = state.cfgNext;
    NodeRef property = root->find("Property");
    property->get<Text>("MakingDuration/Val")
        ->setText(Ox::StringTable::format("Ui#Game2_Food_Seconds", state.cfgItem->makingDuration));
    showRow(property->find("Price"), (current ? current : next)->price);
    showRow(property->find("Price2"), current && next ? std::optional(next->price) : std::nullopt);
    showRow(property->find("Score"), (next ? next : current)->scoreFood);
}

void UiFoodDetail::showCost() const {
    root->find("MaxGrade")->setActive(!state.cfgNext);
    for (const char* forSale : {"btnOK", "CostMoney", "Cost"}) root->find(forSale)->setActive(state.cfgNext);
    if (!state.cfgNext) return;
    root->find("btnOK/txtDevelop")->setActive(!state.cfgCurrent);
    root->find("btnOK/txtUpgrade")->setActive(state.cfgCurrent);
    showRow(root->find("CostMoney"), state.cfgNext->costMoney);
    showRow(root->find("Cost/CostMoney"), state.cfgNext->costMoney);
    showRow(root->find("Cost/CostMoney4"), state.cfgNext->costMoney4);
    showRow(root->find("Cost/CostMoney4/Money4Own"), Common::Account::ins().money4);
}

void UiFoodDetail::onClick_OK() const {
    bool isUpgrade = state.cfgCurrent;
    trackUi("UiFoodDetail", fmt::format("btnClick_{}_Id_{}", isUpgrade ? "Upgrade" : "Get", state.cfgItem->id));
    if (Refusal refusal = FoodLearn::exe(state.cfgItem->id); refusal != Refusal::None) return explain(refusal);

    close();
    UiFoodList::ins->refresh();
    if (isUpgrade) {
        foodListItem->playAnimUpgrade();
        Sound::foodUpgrade();
    } else {
        foodListItem->playAnimGet();
        Sound::foodGet();
    }
}

void UiFoodDetail::explain(Refusal refusal) const {
    if (refusal == Refusal::NoDevice) {
        std::string device = Ox::StringTable::get(fmt::format("ArticleType#{}", nameOf(state.cfgItem->makingFacility)));
        Common::UiDialog::createAndShow(Ox::StringTable::format("Ui#Game2_Food_NoDevice", device));
    } else if (refusal == Refusal::Money4) {
        Notice::offer(Ox::StringTable::get("Money4NotEnough"), "Ui#Game2_Go", UiTipMerge::onClick);
    } else {
        Notice::dialog("MoneyNotEnough");
    }
}

} // namespace GameSim
