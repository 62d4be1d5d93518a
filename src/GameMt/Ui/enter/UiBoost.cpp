/*
 * Runs the row of booster toggles. init binds the nodes and click handlers, and refreshSelected()
 * then gives each item its id and reloads it from the account, so both must run before the row is
 * usable. A tap only flips `isSelected`; nothing is taken from the account here.
 */
#include "GameMt/Ui/enter/UiBoost.h"

#include "Common/account/Account.h"
#include "Common/ui/Dialogs.h"
#include "GameMt/Ui/enter/ScenePopupLayer.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"

namespace GameMt {

using namespace Engine;

void UiBoosterItem::init(NodeRef node) {
    root = std::move(node);
    bgSelected = root->find("BgSelected");
    bgUnselected = root->find("BgUnselected");
    txtCount = root->get<Text>("Count/Val");
    countUnlimited = root->find("Count/Unlimited");
    flagSelected = root->find("FlagSelected");
    flagUnselected = root->find("FlagUnselected");
    icon = root->find("Icon");
    blockade = root->find("Blockade");
    unlimitedCountdown = root->find("UnlimitedCountdown");
    btn = root->get<Button>("Click");

    // The handlers capture `this`, so the item must stay at the same address once init has run.
    Ox::firstButton(root->find("Count"))->onClick.add([this] { prompt(); });
    for (const NodeRef& hidden : {countUnlimited, flagSelected, flagUnselected, blockade, unlimitedCountdown})
        hidden->setActive(false);
    // The popup never sells boosters.
    if (const NodeRef plus = root->tryFind("Add")) plus->destroy();
    btn->onClick.add([this] { onClick(); });
    showSelected(false);
}

void UiBoosterItem::refresh() {
    if (blockade->isActive()) return;
    // This switches on every child except the blockade, including the flags and the free-window
    // nodes, so it has to come before the calls below that hide them again.
    showBlockade(false);
    isSelected = false;
    showSelected(false);
    countUnlimited->setActive(false);
    unlimitedCountdown->setActive(false);
    refreshCount();
    refreshIcon();
}

// Decides by the count cached at the last refresh, so an item with 0 opens its description and
// stays unselected.
void UiBoosterItem::onClick() {
    if (count <= 0) return prompt();
    isSelected = !isSelected;
    showSelected(isSelected);
}

// Reads the count from the account again instead of using the cached one. For "BombH" the text key
// is "NumericalDescr#MtBoosterBombH".
void UiBoosterItem::prompt() const {
    const Ref<Common::UIDescription> description = Common::UIDescription::create();
    description->root->setParent(ScenePopupLayer::get());
    description->text->setText(Ox::StringTable::get("NumericalDescr#MtBooster" + entityId,
                                                    {{"Count", Common::Account::ins().boosterCount.get(entityId)}}));
    description->show();
}

void UiBoosterItem::showSelected(bool v) const {
    bgSelected->setActive(v);
    flagSelected->setActive(v);
    bgUnselected->setActive(!v);
    flagUnselected->setActive(!v);
}

void UiBoosterItem::showBlockade(bool v) const {
    for (const NodeRef& child : root->children()) child->setActive(!v);
    // The blockade is a child too: lifting it must not leave it standing over the item.
    blockade->setActive(v);
}

void UiBoosterItem::refreshCount() {
    count = Common::Account::ins().boosterCount.get(entityId);
    txtCount->setText(count);
}

// The pictures are told apart by node name, which must equal the booster id; with no match, no
// picture shows.
void UiBoosterItem::refreshIcon() const {
    for (const NodeRef& picture : icon->children()) picture->setActive(false);
    if (const NodeRef chosen = icon->tryFind(entityId)) chosen->setActive(true);
}

void UiBoost::init(const NodeRef& trans) {
    root = trans->find("Booster/List");
    selectedEntites.clear();
    // The items' buttons hold them by address.
    selectedEntites.reserve(std::size(EntityIds));
    for (int i = 0; i < static_cast<int>(std::size(EntityIds)); ++i)
        selectedEntites.emplace_back().init(root->child(i));
}

void UiBoost::refreshSelected() {
    // The ids must be in place before any refresh, since both the count and the picture are looked
    // up by them.
    for (size_t i = 0; i < selectedEntites.size(); ++i) selectedEntites[i].entityId = EntityIds[i];
    for (UiBoosterItem& item : selectedEntites) item.refresh();
}

} // namespace GameMt
