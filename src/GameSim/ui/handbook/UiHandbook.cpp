/*
 * Builds the customer handbook as a grid of cells, and one detail panel that is shared by them.
 * Opening copies the template into the interface root, adds the component to the copy, then fills
 * the cells and binds the panel. A tap on a cell that has a role shows the panel, hands it the
 * role and refills it. The panel outlives each closing, so its refresh has to clear what the
 * previous role left behind.
 */
#include "GameSim/ui/handbook/UiHandbook.h"

#include <algorithm>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/services/Tracking.h"
#include "Common/ui/ImageSet.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/kitchen/Dishes.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {
namespace {

/// Sets the role's icon where there is one: a kind without keeps the template's.
void setRoleIcon(const Ref<Image>& icon, const std::string& roleId) {
    const auto& icons = Prefab::ins().roleIcon;
    if (auto found = icons.find(roleId); found != icons.end()) Common::ImageSet::set(icon, found->second);
}

} // namespace

Ref<UiHandbook> UiHandbook::createAndShow() {
    const NodeRef node = ResMgr::getGo("Game2/Ui/Handbook")->copy(UiMain::ins().root);
    Ref<UiHandbook> handbook = node->add<UiHandbook>();
    // This copy is destroyed when it closes, so every opening builds new cells and reads the
    // unlocks afresh.
    handbook->popup.Init(node).setDestroyIfClose();
    handbook->popup.Show();
    Common::Tracking::ins().ev("Sim_Ui", "UiHandbook", "Show");
    handbook->init(node);
    return handbook;
}

void UiHandbook::init(NodeRef trans) {
    root = std::move(trans);
    refresh();
    customerDetail.init(root->find("Detail"));
    // Comes last, when the cells have been copied and their buttons already hang below the root.
    Common::ButtonClickSoundSetter::add(root);
}

// Appends CellCount cells on each call without removing earlier ones, so a second call would
// double the grid.
void UiHandbook::refresh() {
    const NodeRef cellTemplate = root->find("sv/Viewport/Content/Item");
    // The template stays in the list as a hidden sibling of its copies; each copy is switched on
    // by itself.
    cellTemplate->setActive(false);
    for (int i = 0; i < CellCount; ++i) {
        const NodeRef cell = cellTemplate->copy(cellTemplate->parent());
        cell->setActive(true);
        // Held by pointer because the button's handler keeps the item's address, which must not
        // change while the vector grows.
        auto& item = items.emplace_back(std::make_unique<UiHandbookItem>());
        item->init(cell);
        // The first cells take the kinds in order and the rest stay placeholders: with 12 kinds
        // and 30 cells, 0 to 11 get a role and 12 to 29 get none.
        if (i < std::ssize(Kinds)) {
            item->handbook = this;
            item->roleId = Kinds[static_cast<size_t>(i)];
        }
        item->refresh();
    }
}

void UiHandbookItem::init(NodeRef trans) {
    root = std::move(trans);
    btn = Ox::firstButton(root);
    btn->onClick.add([this] { onClick(); });
}

// Only fades and never restores colours, so it relies on a cell fresh from the template.
void UiHandbookItem::refresh() const {
    const Ref<Image> bg = root->get<Image>("bg");
    const Ref<Image> icon = root->get<Image>("Icon");
    // A placeholder leaves here, before any lookup of a name or an unlock with an empty id.
    if (roleId.empty()) {
        bg->color = GreyedLook::Background;
        setRoleIcon(icon, "Unknown");
        return;
    }
    root->get<Text>("Name")->setText(RoleStringHelper::getName(roleId));
    setRoleIcon(icon, roleId);
    // A locked role keeps its name and picture; only the colours tell it apart.
    if (!CustomerUnlock::isUnlocked(roleId)) {
        bg->color = GreyedLook::Background;
        icon->color = GreyedLook::Icon;
    }
}

void UiHandbookItem::onClick() const {
    // Placeholders have buttons too, but no handbook to open a detail in.
    if (!handbook) return;
    UiCustomerDetail& detail = handbook->customerDetail;
    detail.show();
    // The refresh reads this id for every section, so it has to be set first.
    detail.roleId = roleId;
    detail.refresh();
}

void UiCustomerDetail::init(NodeRef trans) {
    root = std::move(trans);
    icon = root->get<Image>("RoleInfo/Icon");
    name = root->get<Text>("RoleInfo/Name");
    descr = root->get<Text>("RoleInfo/Description");
    root->setActive(false);
    popup.Init(root);
}

void UiCustomerDetail::refresh() {
    refreshBase();
    refreshFoodPreference();
    refreshCondition();
    Common::Tracking::ins().ev("Sim_Ui", "UiCustomerDetail", "Show_RoleId_" + roleId);
}

void UiCustomerDetail::refreshBase() const {
    setRoleIcon(icon, roleId);
    name->setText(RoleStringHelper::getName(roleId));
    descr->setText(RoleStringHelper::getDescr(roleId));
}

// Reuses the rows made for earlier roles. After a role with five dishes, one with two hides all
// five rows, then fills and shows rows 0 and 1 again.
void UiCustomerDetail::refreshFoodPreference() {
    const NodeRef noPreference = root->find("Info2/FoodPreference/NoPreference");
    noPreference->setActive(false);
    const NodeRef list = root->find("Info2/FoodPreference/sv/Viewport/Content");
    const NodeRef rowTemplate = list->find("Item");
    rowTemplate->setActive(false);

    // The column holds pairs such as "a=2,b=1", which give two entries. The role must have a row
    // in CfgRole, as it is looked up without a check.
    const auto prefs = Ox::SimpleStringKvParser::parse(CfgRole::data.at(roleId).text("DineFoodPreference"), ",", "=");
    for (const auto& row : foodItems) row->root->setActive(false);
    if (prefs.empty()) {
        noPreference->setActive(true);
        return;
    }
    size_t shown = 0;
    for (const auto& [foodId, weight] : prefs) {
        // This entry gets no row and leaves `shown` as it is, so the rows in use stay without a
        // gap.
        if (foodId == FoodSelect::AnyLearned) continue;
        // A row is copied only when all are taken: with two rows and three dishes, the third finds
        // `shown` at 2 and adds one.
        if (shown == foodItems.size()) {
            auto& row = foodItems.emplace_back(std::make_unique<UiFoodPreferenceItem>());
            row->init(rowTemplate->copy(list));
        }
        const auto& row = foodItems[shown++];
        // Needed for old rows, hidden above, and for new ones, copied from a hidden template.
        row->root->setActive(true);
        row->refresh(foodId);
    }
}

void UiCustomerDetail::refreshCondition() const {
    const Ref<Text> text = root->get<Text>("Info2/Condition/Val");
    text->setText("");
    const auto& rules = CfgCustomerUnlock::data;
    // The first rule that names the role decides; later ones for the same role are not looked at.
    const auto rule = std::ranges::find(rules, roleId, &CfgCustomerUnlock::CfgItem::roleId);
    if (rule == rules.end()) {
        text->setText(Ox::StringTable::get("Ui#Game2_ConditionNone"));
        return;
    }
    // One line a part, so that no separator is left dangling after the last.
    std::string t;
    const auto part = [&t](std::string_view key, const std::string& what) {
        if (!t.empty()) t += '\n';
        t += Ox::StringTable::get(key, {{"0", what}});
    };
    if (!rule->foodId.empty()) part("Ui#Game2_ConditionFood", FoodStringHelper::getName(rule->foodId));
    if (!rule->articleId.empty()) part("Ui#Game2_ConditionArticle", ArticleStringHelper::getName(rule->articleId));
    // Zero means that the rule asks for no evaluation, as an empty id does for the other parts.
    if (rule->evaluation > 0) part("Ui#Game2_ConditionEvaluation", std::to_string(rule->evaluation));
    if (!rule->employeeId.empty()) part("Ui#Game2_ConditionEmployee", RoleStringHelper::getName(rule->employeeId));
    text->setText(t);
}

} // namespace GameSim
