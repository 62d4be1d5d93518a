#include "GameSim/ui/menu/UiFoodList.h"

#include <algorithm>

#include "Common/audio/Sound.h"
#include "GameSim/management/kitchen/Dishes.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/ui/Notice.h"
#include "GameSim/ui/Widget.h"
#include "GameSim/ui/menu/UiFoodDetail.h"
#include "GameSim/world/scene/Prefab.h"

namespace GameSim {

void UiFoodListItem::init(const CfgFood::Item& dish) {
    cfgItem = &dish;
    root->find("Click")->onClick([this] { onClick(); });
}

void UiFoodListItem::refresh(bool isNextToLearn) {
    Ref<Image> picture = FoodFactory::getIcon(cfgItem->id);
    if (!picture) Log::warning("<color=red>Food Id：{} 找不到图标</color>", cfgItem->id);
    setIcon(root->get<Image>("Icon"), picture ? picture : FoodFactory::getIcon("Unknown"));
    root->get<Text>("Text")->setText(FoodStringHelper::getName(cfgItem->id));

    FoodState::Ret state = FoodState::get(cfgItem->id);
    bool learned = state.cfgCurrent;
    locked = !learned && !isNextToLearn;
    Cell::setBackdropGreyed(root, !learned);
    Cell::setIconGreyed(root, locked);
    UiFoodGrade::show(root->find("Grade"), state);
    showRow(root->find("Price"), learned ? std::optional(state.cfgCurrent->price) : std::nullopt);
    root->find("Locked")->setActive(locked);
    root->find("Develop")->setActive(isNextToLearn);
    root->find("Hint")->setActive(isNextToLearn && FoodConditionTest::testBase(state));
}

void UiFoodListItem::onClick() {
    if (!FoodFactory::getIcon(cfgItem->id)) return;
    trackUi("UiFoodList", fmt::format("ItemClick_{}_Id_{}", locked ? "Locked" : "Unlocked", cfgItem->id));
    if (locked) {
        Notice::toast("Ui#Game2_Food_Locked", Notice::LongSeconds);
    } else {
        UiFoodDetail::createAndShow(this);
    }
}

void UiFoodListItem::playAnimGet() const {
    pulseIcon(0.3f);
    playEffect("ConfettiBlastRainbow");
    playEffect("FireworkBlue");
}

void UiFoodListItem::playAnimUpgrade() const {
    pulseIcon(0.4f);
    playEffect("ConfettiDirectionalRainbow");
}

void UiFoodListItem::pulseIcon(float stepSeconds) const {
    NodeRef icon = root->find("Icon");
    sequence(icon).wait(stepSeconds).then(scaleTo(icon, 1.4f, stepSeconds)).then(scaleTo(icon, 1, stepSeconds));
}

void UiFoodListItem::playEffect(const std::string& name) const {
    constexpr float LifeSeconds = 3;
    NodeRef effect = Prefab::ins().effect.at(name)->copy(root->find("Effects"));
    effect->setPosition(Vec3(0));
    after(effect, LifeSeconds, [effect] { effect->destroy(); });
}

Ref<UiFoodList> UiFoodList::createAndShowIns() {
    if (!ins) ins = bindWidget<UiFoodList>(instantiate("FoodList"));
    ins->popup.Show();
    trackUi("UiFoodList", "Show");
    ins->refresh();
    return ins;
}

void UiFoodList::init() {
    popup.destroyIfClose = false;
    sv = root->find("sv");
    NodeRef model = ScrollList::itemModel(sv);
    for (const auto& [id, dish] : CfgFood::data) {
        NodeRef cell = copyBeside(model);
        cell->name = fmt::format("Item{}", items.size());
        items.push_back(bindWidget<UiFoodListItem>(cell, dish));
    }
    tabHeader.init(root->find("TabHeader"), [this](int idx) { showPage(idx); });
    Common::ButtonClickSoundSetter::add(root);
}

void UiFoodList::refresh() const {
    std::vector<std::string> next = FoodOrder::exe();
    for (const auto& item : items) item->refresh(std::ranges::count(next, item->cfgItem->id) > 0);
}

void UiFoodList::showPage(int idx) const {
    ScrollList::scrollToTop(sv);
    for (const auto& item : items) item->root->setActive(item->cfgItem->makingFacility == FoodOrder::Facilities[idx]);
}

void UiFoodList::hint(const std::string& id) const {
    auto item = std::ranges::find(items, id, [](const auto& cell) { return cell->cfgItem->id; });
    if (item == items.end()) return;
    for (int tab = 0; tab < std::ssize(FoodOrder::Facilities); ++tab) {
        if (FoodOrder::Facilities[tab] != (*item)->cfgItem->makingFacility) continue;
        tabHeader.select(tab);
        showPage(tab);
    }
    ScrollList::scrollTo(sv, (*item)->root, ScrollList::HintBelowTop);
    Cell::drawAttention((*item)->root);
}

} // namespace GameSim
