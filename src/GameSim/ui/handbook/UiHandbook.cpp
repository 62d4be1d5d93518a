#include "GameSim/ui/handbook/UiHandbook.h"

#include <algorithm>

#include "Common/audio/Sound.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/kitchen/Dishes.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/ui/staff/UiEmployeeDetail.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

constexpr const char* Customers[] = {"Female_001", "Female_002", "Female_003", "Female_004", "Female_005", "Female_006",
                                     "Male_001",   "Male_002",   "Male_003",   "Male_004",   "Male_005",   "Male_006"};
constexpr int CellCount = 30;

std::string conditionText(const std::string& roleId) {
    const auto& rules = CfgCustomerUnlock::data;
    auto rule = std::ranges::find(rules, roleId, &CfgCustomerUnlock::CfgItem::roleId);
    std::string text;
    auto need = [&](std::string_view kind, const auto& what) {
        text += Ox::StringTable::format(fmt::format("Ui#Game2_Handbook_Need{}", kind), what);
    };
    if (rule != rules.end()) {
        if (!rule->foodId.empty()) need("Food", FoodStringHelper::getName(rule->foodId));
        if (!rule->articleId.empty()) need("Article", ArticleStringHelper::getName(rule->articleId));
        if (rule->evaluation > 0) need("Evaluation", rule->evaluation);
        if (!rule->employeeId.empty()) need("Employee", RoleStringHelper::getName(rule->employeeId));
    }
    return text.empty() ? Ox::StringTable::get("Ui#Game2_Handbook_NoCondition") : text;
}

} // namespace

void UiCustomerDetail::init() {
    popup.destroyIfClose = false;
    root->setActive(false);
    foodModel = ScrollList::itemModel(root->find("Info2/FoodPreference/sv"));
}

void UiCustomerDetail::show(const std::string& roleId) const {
    popup.Show();
    showRoleInfo(root->find("RoleInfo"), roleId);
    showFoodPreference(roleId);
    root->get<Text>("Info2/Condition/Val")->setText(conditionText(roleId));
    trackUi("UiCustomerDetail", "Show_RoleId_" + roleId);
}

void UiCustomerDetail::showFoodPreference(const std::string& roleId) const {
    for (const NodeRef& row : foodModel->parent()->children())
        if (row != foodModel) row->detachAndDestroy();

    auto favourites = Ox::SimpleStringKvParser::parse(CfgRole::data.at(roleId).text("DineFoodPreference"), ",", "=");
    favourites.erase(FoodSelect::AnyLearned);
    root->find("Info2/FoodPreference/NoPreference")->setActive(favourites.empty());
    for (const auto& [foodId, weight] : favourites) {
        NodeRef row = copyBeside(foodModel);
        setIcon(row->get<Image>("Icon"), FoodFactory::getIcon(foodId));
        row->get<Text>("Name")->setText(FoodStringHelper::getName(foodId));
    }
}

Ref<UiHandbook> UiHandbook::createAndShow() {
    trackUi("UiHandbook", "Show");
    return openPanel<UiHandbook>("Handbook");
}

void UiHandbook::init() {
    customerDetail = bindWidget<UiCustomerDetail>(root->find("Detail"));
    NodeRef model = ScrollList::itemModel(root->find("sv"));
    for (const char* roleId : Customers) addCustomer(copyBeside(model), roleId);
    for (auto i = std::ssize(Customers); i < CellCount; ++i) {
        NodeRef placeholder = copyBeside(model);
        Cell::setBackdropGreyed(placeholder, true);
        setIcon(placeholder->get<Image>("Icon"), portraitOf("Unknown"));
        placeholder->find("Click")->setActive(false);
    }
    Common::ButtonClickSoundSetter::add(root);
}

void UiHandbook::addCustomer(const NodeRef& cell, const std::string& roleId) const {
    bool locked = !CustomerUnlock::isUnlocked(roleId);
    cell->name = roleId;
    cell->get<Text>("Name")->setText(RoleStringHelper::getName(roleId));
    setIcon(cell->get<Image>("Icon"), portraitOf(roleId));
    Cell::setBackdropGreyed(cell, locked);
    Cell::setIconGreyed(cell, locked);
    cell->find("Locked")->setActive(locked);
    cell->find("Click")->onClick([this, roleId] { customerDetail->show(roleId); });
}

} // namespace GameSim
