/*
 * Shows awards in a pool of cells copied from one model cell, and wraps such a list in a popup for
 * awards just received. Refreshing the list sizes the pool, then gives each cell its award and
 * redraws it. A tap on a cell opens a description, except on a staff cell, which shows the staff
 * text in place of an amount. Closing the popup brings in a listed staff member.
 */
#include "GameSim/ui/awards/UiAwardList.h"

#include "Common/scene/SceneLayers.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/ImageSet.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/state/Hiring.h"
#include "GameSim/management/tasks/Awards.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {
namespace {

void describe(AwardType type) {
    const Ref<Common::UIDescription> description = Common::UIDescription::create();
    description->root->setParent(Common::SceneLayers::popupLayer(), Keep::Local);
    description->text->setText(AwardString::getDescription(type));
}

} // namespace

void UiAwardList::UiItem::init(NodeRef trans) {
    root = std::move(trans);
    icon = root->get<Image>("Icon");
    val = root->get<Text>("Val");
    btn = Ox::firstButton(root);
}

void UiAwardList::UiItem::refresh() const {
    if (const Ref<Image> source = AwardIcon::get(award.awardType, award.str)) Common::ImageSet::set(icon, source);
    val->setText(award.n);
    // Cells are reused, so the listener for the previous award is removed first; a staff cell
    // returns below without getting a new one.
    btn->onClick.clear();
    if (award.awardType == AwardType::Role) {
        val->setText(AwardString::getStaff(award.str));
        return;
    }
    btn->onClick.add([type = award.awardType] { describe(type); });
}

void UiAwardList::init(NodeRef trans) {
    root = std::move(trans);
    // The model is also the first cell in use. It must be in the list before setItemCount runs,
    // which copies items.front().
    items.push_back(std::make_unique<UiItem>());
    items.back()->init(root->find("Item"));
}

void UiAwardList::refresh(const std::vector<Award>& awardList) {
    setItemCount(static_cast<int>(awardList.size()));
    for (size_t i = 0; i < awardList.size(); ++i) {
        items[i]->award = awardList[i];
        items[i]->refresh();
    }
}

void UiAwardList::setItemCount(int count) {
    hideAllItems();
    // The pool only grows: after 5 awards, a list of 2 leaves three cells hidden, and a later list
    // of 4 needs no new copy.
    while (std::ssize(items) < count) {
        auto& item = items.emplace_back(std::make_unique<UiItem>());
        item->init(items.front()->root->copy(root));
    }
    for (int i = 0; i < count; ++i) {
        items[static_cast<size_t>(i)]->root->setActive(true);
        items[static_cast<size_t>(i)]->btn->onClick.clear();
    }
}

void UiAwardList::hideAllItems() const {
    for (const auto& item : items) item->root->setActive(false);
}

Ref<UiGetAward> UiGetAward::createAndShow() {
    // The wheel and the rewards that open it are found in every scene, not only in the restaurant.
    const NodeRef node = ResMgr::getGo(TemplatePath)->copy(Common::SceneLayers::popupLayer());
    Sound::getAward();
    Ref<UiGetAward> popup = node->add<UiGetAward>();
    popup->init(node);
    return popup;
}

void UiGetAward::init(NodeRef trans) {
    root = std::move(trans);
    award.init(root->find("Award"));
    btn = root->get<Button>("Click");
    btn->onClick.add([this] { onClick(); });
}

void UiGetAward::onClick() const {
    root->destroy();
    for (const auto& item : award.items) {
        // A hidden cell can still hold an award from an earlier, longer list, so only active cells
        // count.
        if (!item->root->isActive() || item->award.awardType != AwardType::Role) continue;
        EmployeeHelper::appear(item->award.str);
        CustomerUnlock::exe(true);
        return;
    }
}

} // namespace GameSim
