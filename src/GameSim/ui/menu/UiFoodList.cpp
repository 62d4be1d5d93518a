/*
 * Builds one cell for each dish in the config table and shows those of one cooking device at a
 * time. A refresh runs in two passes: the cells first take their look from their own food state,
 * then the order pass decides which unlearned dishes are locked and which may be learned next. A
 * tap opens the detail popup or, on a locked dish, a short tip. The popup keeps a raw pointer to
 * the tapped cell and calls back into it and the list after a successful purchase, so cells must
 * stay where they are in memory.
 */
#include "GameSim/ui/menu/UiFoodList.h"

#include <algorithm>
#include <cmath>

#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/services/Tracking.h"
#include "Common/ui/ImageSet.h"
#include "Engine/core/Log.h"
#include "Engine/ui/Layout.h"
#include "GameSim/management/kitchen/Dishes.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/UiTextTip.h"
#include "GameSim/ui/menu/UiFoodDetail.h"
#include "GameSim/world/roles/Shows.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"

namespace GameSim {
namespace {

const Color HintTint = rgba(164, 169, 226);
constexpr float HintWaitSeconds = 0.5f;
constexpr float HintTintSeconds = 1.5f;
constexpr float HintBackSeconds = 1;
/// How far below the top of the list a dish that is pointed at stands.
constexpr float HintScrollMargin = 300;
constexpr int LockedTipAboveBottom = 300;
constexpr float LockedTipSeconds = 3;
constexpr float IconPopScale = 1.4f;
constexpr float EffectSeconds = 3;

// The three steps last equally long: with 0.3 seconds the icon starts to grow at 0.3, is largest
// at 0.6 and is back to normal size at 0.9.
void popIcon(const NodeRef& icon, float seconds) {
    sequence(icon).wait(seconds).then(scaleTo(icon, IconPopScale, seconds)).then(scaleTo(icon, 1, seconds));
}

// A tab's index is the facility's position in FoodOrder::Facilities, the same mapping showPage
// uses in the other direction. A facility that is not listed falls back to the first tab.
int tabOf(ArticleType facility) {
    const auto* found = std::ranges::find(FoodOrder::Facilities, facility);
    return found == std::end(FoodOrder::Facilities) ? 0 : static_cast<int>(found - std::begin(FoodOrder::Facilities));
}

} // namespace

Ref<UiFoodList> UiFoodList::createAndShowIns() {
    // Building the cells happens only while there is no instance; later openings reuse them and
    // rely on show to refresh their contents.
    if (!ins) ins = createAndShow();
    ins->show();
    return ins;
}

Ref<UiFoodList> UiFoodList::createAndShow() {
    const NodeRef node = ResMgr::getGo("Game2/Ui/FoodList")->copy(UiMain::ins().root);
    Ref<UiFoodList> list = node->add<UiFoodList>();
    list->init(node);
    return list;
}

void UiFoodList::init(NodeRef trans) {
    root = std::move(trans);
    sr = root->get<ScrollView>("sv");
    svContent = root->find("sv/Viewport/Content");
    // The cells must exist before the first showPage, which filters them by activating and
    // deactivating their nodes.
    initList();
    tabHeader.init(root->find("TabHeader"));
    tabHeader.onClickBtn = [this](int idx) { showPage(idx); };
    tabHeader.select(0);
    showPage(0);
    popup.Init(root);
    Common::ButtonClickSoundSetter::add(root);
    refresh();
}

void UiFoodList::initList() {
    const NodeRef cellTemplate = root->find("sv/Viewport/Content/Item");
    // The template itself stays hidden as the source of the copies, so each copy has to be
    // activated.
    cellTemplate->setActive(false);
    int n = 0;
    for (const auto& [id, cfg] : CfgFood::data) {
        const NodeRef cell = cellTemplate->copy(cellTemplate->parent());
        cell->name = "Item" + std::to_string(n++);
        cell->setActive(true);
        // Held by unique_ptr so that a cell keeps its address while the vector grows: its click
        // listener captures `this`, and the detail popup stores the pointer.
        auto& item = items.emplace_back(std::make_unique<UiFoodListItem>());
        item->init(cell);
        // Has to precede refresh, which reads the dish's id through it. It points into the config
        // table, so that table must not be rebuilt while the list exists.
        item->cfgItem = &cfg;
        item->refresh();
    }
}

void UiFoodList::show() {
    popup.Show();
    Common::Tracking::ins().ev("Sim_Ui", "UiFoodList", "Show");
    refresh();
}

// The order of the passes matters. The cells' own refresh greys unlearned dishes and hides the
// hints; refreshOrder then lights up those that are next. Swapped, the next dishes would end up
// grey and without a hint.
void UiFoodList::refresh() {
    for (const auto& item : items) item->refresh();
    refreshOrder();
}

void UiFoodList::showPage(int idx) {
    // Movement left over from a swipe would otherwise carry the content away from the top position
    // set below.
    sr->stopMovement();
    svContent->setY(0);
    // An index outside the tabs leaves the visible cells as they are.
    if (idx >= 0 && idx < std::ssize(FoodOrder::Facilities)) showClass(FoodOrder::Facilities[idx]);
}

void UiFoodList::showClass(ArticleType type) {
    for (const auto& item : items) item->root->setActive(item->cfgItem->makingFacility == type);
}

void UiFoodList::refreshOrder() {
    const std::vector<std::string> next = FoodOrder::exe();
    for (const auto& item : items) {
        // Learned dishes are skipped, since refreshState has already unlocked them and set their
        // price and grade.
        if (Player::ins().food.contains(item->cfgItem->id)) continue;
        if (std::ranges::count(next, item->cfgItem->id) > 0) {
            item->locked->setActive(false);
            // Only the icon regains its full colour; the card behind it keeps the greyed
            // background until the dish is learned.
            item->icon->color = White;
            // Tests the state that the cell stored in the pass before, so it is current only after
            // the cells have been refreshed.
            item->hint->setActive(FoodConditionTest::testBase(item->state));
        } else {
            item->locked->setActive(true);
        }
    }
}

// An id that is not in the config table makes `at` throw. For an id that is there, the lookup
// below finds a cell, because initList made one for each entry.
void UiFoodList::hint(const std::string& id) {
    const int tab = tabOf(CfgFood::data.at(id).makingFacility);
    tabHeader.select(tab);
    showPage(tab);
    // The tab change has just activated other cells, and their positions are read below, so the
    // layout must be brought up to date first.
    Layout::rebuild(svContent);
    UiFoodListItem* cell = item(id);
    sr->stopMovement();
    // Cells lie at negative y below the top. One at y = -900 gives a content offset of 900 - 300 =
    // 600, which leaves it 300 below the top edge.
    svContent->setY(std::abs(cell->root->position().y) - HintScrollMargin);
    cell->playHint();
}

// Returns null if no cell has the id. The pointer stays owned by the list.
UiFoodListItem* UiFoodList::item(const std::string& id) const {
    for (const auto& item : items)
        if (item->cfgItem->id == id) return item.get();
    return nullptr;
}

void UiFoodListItem::init(NodeRef trans) {
    root = std::move(trans);
    Ox::firstButton(root->find("Click"))->onClick.add([this] { onClick(); });
    bg = root->get<Image>("bg");
    icon = root->get<Image>("Icon");
    hint = root->find("Hint");
    hint->setActive(false);
    grade.init(root->find("Grade"));
    locked = root->find("Locked");
    locked->setActive(false);
    price = root->get<Text>("Price/Val");
}

void UiFoodListItem::refresh() {
    // The detail popup calls this through a raw pointer, so a cell whose node is already gone is
    // left alone.
    if (root->isDestroyed()) return;
    const std::string& id = cfgItem->id;
    bg->color = White;
    hint->setActive(false);
    root->get<Text>("Text")->setText(FoodStringHelper::getName(id));
    const Sprite* sprite = FoodIcon::of(id);
    if (!sprite) {
        // A dish without an icon still gets a cell, with the placeholder picture. onClick
        // recognises that sprite and ignores the tap.
        sprite = FoodIcon::unknown();
        Log::warning("<color=red>Food Id：{} 找不到图标</color>", id);
    }
    Common::ImageSet::set(icon, sprite);
    refreshState();
}

// Turns the price and grade back on before the switch, because an earlier pass may have hidden
// them. It never activates the lock; that is left to refreshOrder, which knows the order of the
// dishes.
void UiFoodListItem::refreshState() {
    price->node()->parent()->setActive(true);
    grade.show(true);
    state = FoodState::get(cfgItem->id);
    switch (state.type) {
    case FoodState::Ret::Type::Locked:
    case FoodState::Ret::Type::Empty:
        grade.show(false);
        price->node()->parent()->setActive(false);
        bg->color = GreyedLook::Background;
        icon->color = GreyedLook::Icon;
        break;
    case FoodState::Ret::Type::Upgradeable:
        locked->setActive(false);
        price->setText(state.cfgCurrent->price);
        grade.setGrade(state.cfgCurrent->idx + 1);
        break;
    case FoodState::Ret::Type::MaxGrade:
        locked->setActive(false);
        price->setText(state.cfgCurrent->price);
        grade.setMax();
        break;
    }
}

void UiFoodListItem::onClick() {
    if (icon->sprite == FoodIcon::unknown()) return;
    const std::string& id = cfgItem->id;
    // The lock shown on the cell is the deciding state here, so a tap follows what the last
    // refreshOrder found.
    if (locked->isActive()) {
        UiTextTip tip = UiTextTip::create();
        tip.root->setParent(UiMain::ins().root, Keep::Local);
        tip.text->setText(Ox::StringTable::get("Ui#Game2_FoodLocked"));
        tip.setDockBottom(LockedTipAboveBottom);
        tip.show(LockedTipSeconds);
        Sound::buildFail();
        Common::Tracking::ins().ev("Sim_Ui", "UiFoodList", "ItemClick_Locked_Id_" + id);
        return;
    }
    Common::Tracking::ins().ev("Sim_Ui", "UiFoodList", "ItemClick_Unlocked_Id_" + id);
    Ref<UiFoodDetail> detail = UiFoodDetail::createAndShow();
    // The popup reads its dish through this pointer, so it must be set before refresh.
    detail->foodListItem = this;
    detail->refresh();
}

void UiFoodListItem::playHint() const {
    const Ref<Image> card = bg;
    // The colour is remembered rather than assumed white: the card of an unlearned dish is greyed
    // and has to return to that. The whole tint takes 0.5 + 1.5 + 1 = 3 seconds.
    const Color before = card->color;
    sequence(card)
        .wait(HintWaitSeconds)
        .then(tintTo(card, HintTint, HintTintSeconds))
        .then(tintTo(card, before, HintBackSeconds));
    AnimHelper::shake(root, HintWaitSeconds);
}

void UiFoodListItem::playAnimGet() const {
    constexpr float PopSeconds = 0.3f;
    // The caller has just refreshed the card's colour; a hint tint still running on it would paint
    // over that.
    killTweens(bg);
    popIcon(icon->node(), PopSeconds);
    playEffect("ConfettiBlastRainbow");
    playEffect("FireworkBlue");
}

void UiFoodListItem::playAnimUpgrade() const {
    constexpr float PopSeconds = 0.4f;
    killTweens(bg);
    popIcon(icon->node(), PopSeconds);
    playEffect("ConfettiDirectionalRainbow");
}

// The effect is a child of the cell and ends in one of two ways: after EffectSeconds, or earlier
// through DestrySelf when it is hidden. The name must exist among the effect prefabs, or `at`
// throws.
void UiFoodListItem::playEffect(const std::string& name) const {
    const NodeRef effect = Prefab::ins().effect.at(name)->copy(root);
    effect->setPosition(Vec3(0));
    effect->add<DestrySelf>();
    after(effect, EffectSeconds, [effect] { effect->destroy(); });
}

} // namespace GameSim
