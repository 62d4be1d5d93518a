/*
 * Fills the detail panel for the selected item and carries out its buttons. `init` must run first:
 * it looks up the nodes, hooks up the clicks and records the layout that later calls measure from.
 * `show` then stores the item, sets its texts and picture and decides which buttons appear.
 * Selling and unlocking work on that stored item and check its state again, since it can change
 * while the panel stands open; they change the board before saving it. The countdown row keeps its
 * own item and a one-second tick.
 */
#include "GameMerge/detail/UiEntityDetail.h"

#include <fmt/core.h>

#include "Common/account/Account.h"
#include "Common/effects/MoneyFly.h"
#include "Common/services/Tracking.h"
#include "Common/time/TimeText.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/ImageSet.h"
#include "Common/ui/UiTextTip.h"
#include "Engine/core/Strings.h"
#include "GameMerge/board/EntityPlace.h"
#include "GameMerge/board/EntityStringHelper.h"
#include "GameMerge/config/CfgEntity.h"
#include "GameMerge/config/MergeLines.h"
#include "GameMerge/detail/UiEntityLink.h"
#include "GameMerge/emit/Emit.h"
#include "GameMerge/emit/EmitStateAnim.h"
#include "GameMerge/goal/EntityCompleteFlag.h"
#include "GameMerge/guide/Hint.h"
#include "GameMerge/save/MapPersist.h"
#include "GameMerge/shop/MoneyHelper.h"
#include "GameMerge/touch/SellTest.h"
#include "GameMerge/touch/SpiderWeb.h"
#include "GameMerge/touch/UiTouch.h"
#include "GameMerge/ui/Sound.h"
#include "GameMerge/ui/UiMain.h"
#include "Ox/text/StringTable.h"
#include "Ox/ui/FirstButton.h"

namespace GameMerge {
namespace {

constexpr float TickSeconds = 1;
constexpr float TextFadeSeconds = 1;
constexpr float SoldScale = 0.2f;
constexpr float SoldSeconds = 0.3f;
/// Units a second.
constexpr float CoinSpeed = 700;
constexpr float ToastSeconds = 1;
constexpr float ToastDock = 420;
constexpr const char* SellQuestion = "Ui#GameMerge_SellQuestion";
constexpr const char* Unlocked = "Ui#GameMerge_Unlocked";

// No row, a blank cell and text that is no number all give none, which keeps the sell button
// hidden.
std::optional<int> sellingPrice(const std::string& id) {
    const Ox::Record* row = CfgEntity::find(id);
    if (!row || !row->filled("SellingPrice")) return std::nullopt;
    return Engine::tryParseInt(row->text("SellingPrice"));
}

void fadeIn(const Engine::Ref<Engine::Text>& text) {
    // Ends a fade still running from the last selection, so two tweens don't drive the same alpha.
    Engine::killTweens(text);
    text->color.a = 0;
    Engine::fadeTo(text, 1, TextFadeSeconds);
}

} // namespace

void UiEntityDetailCd::init(Engine::NodeRef node) {
    root = std::move(node);
    cdCountdown = root->find("Countdown")->firstBelow<Engine::Text>();
    cost = Ox::firstButton(root)->node()->firstBelow<Engine::Text>();
    cost->setText("");
    Ox::firstButton(root)->onClick.add([this] { onClick(); });
    root->setActive(false);
}

void UiEntityDetailCd::refresh(const EntityPtr& e) {
    entity = e;
    // The old tick captured the item shown before and would go on writing its time into this row.
    Engine::killTweens(root);
    if (!e->emit) {
        root->setActive(false);
        return;
    }
    // Checking at once fills in the texts before the row appears, rather than a second later.
    if (!checkRefreshCd(e)) return;
    root->setActive(true);
    Engine::killTweens(root);
    Engine::every(root, TickSeconds, [this, e] { checkRefreshCd(e); });
}

int UiEntityDetailCd::costOf(int secondsLeft) {
    // Rounds up, so a started block costs a whole gem: 1 and 600 seconds cost 1, 601 cost 2.
    return secondsLeft / SecondsPerGem + (secondsLeft % SecondsPerGem == 0 ? 0 : 1);
}

// 90061 seconds give "25:01:01".
std::string UiEntityDetailCd::countdownText(int secondsLeft) {
    // Whole hours, days included: a lock of a day and more must not read as a short one.
    return fmt::format("{:02}:{:02}:{:02}", secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60);
}

bool UiEntityDetailCd::checkRefreshCd(const EntityPtr& e) {
    const ComEmit& emit = *e->emit;
    // The time left is worked out from the lock's start and length on each call, so a late or
    // missed tick causes no drift.
    const int s = Common::wholeSeconds(emit.cdTime.plusSeconds(emit.cdDuration) - Engine::DateTime::now());
    if (s <= 0) {
        Engine::killTweens(root);
        root->setActive(false);
        return false;
    }
    cost->setText(costOf(s));
    cdCountdown->setText(countdownText(s));
    return true;
}

void UiEntityDetailCd::onClick() {
    const EntityPtr e = entity;
    // The lock may have ended, or the emitter left the board, since the price was shown.
    if (!e || !e->emit || !e->cell || !checkRefreshCd(e)) return;
    // The check above has just rewritten the price, so the charge is the one for the time left
    // now. Payment comes last, after the tests that could still refuse the click.
    const std::optional<int> price = Engine::tryParseInt(cost->text());
    if (!price || !MoneyHelper::money3Sub(*price)) return;
    Emit::stopCd(e);
    ComEmit& emit = *e->emit;
    emit.count.setCurrentAsMax();
    // The lock's start must be reset before `refresh`, which works out the time left from it
    // again.
    emit.cdTime = Engine::DateTime();
    EmitStateAnim::update(*e);
    refresh(e);
    MapPersist::save();
    Common::Tracking::ins().ev("Merge_Logic", "EntityCdUnlock", e->id);
}

void UiEntityDetail::init(const Engine::NodeRef& parent) {
    root = parent->find("EntityDetail");
    icon = root->get<Engine::Image>("Icon");
    // Recorded before a picture is shown; `show` starts each item from this box.
    iconSize = icon->node()->sizeDelta();
    name = root->get<Engine::Text>("Name");
    grade = root->get<Engine::Text>("Grade");
    description = root->get<Engine::Text>("Description");
    initial = root->find("Initial");
    btnSell = root->get<Engine::Button>("BtnList/btnSell");
    price = btnSell->node()->find("Price")->firstBelow<Engine::Text>();
    price->setText("1");
    btnUnlock = Ox::firstButton(root->find("BtnList/btnUnlock"));
    btnUnlock->node()->get<Engine::Text>("Text")->setText(UnlockCost);
    root->find("btn")->onClick([this] { onClick_EntityLink(); });
    btnSell->onClick.add([this] { onClick_Sell(); });
    btnUnlock->onClick.add([this] { onClick_Unlock(); });
    cd.init(root->find("BtnList/Cd"));
    // Both boxes must be recorded before `fitTexts` first resizes the texts.
    nameBox.bind(name);
    descriptionBox.bind(description);
    const Engine::NodeRef sellNode = btnSell->node();
    // The positions are taken as centres: a list at 100 with a button at 40 that is 120 wide ends
    // at 100 + 40 + 60 = 200.
    buttonsRight =
        sellNode->parent()->anchoredPosition().x + sellNode->anchoredPosition().x + sellNode->sizeDelta().x / 2;
    showInitial();
}

void UiEntityDetail::TextBox::bind(const Engine::Ref<Engine::Text>& bound) {
    text = bound;
    at = text->node()->anchoredPosition();
    size = text->node()->sizeDelta();
}

// Keeps the left edge still and moves the centre. A box at 0, 200 wide, has its left edge at -100;
// reaching to 250 makes it 350 wide with its centre at 75. It works from the recorded box, so
// repeated calls don't add up.
void UiEntityDetail::TextBox::reach(float right, bool over) const {
    const float left = at.x - size.x / 2;
    const float width = over ? right - left : size.x;
    text->node()->setSizeDelta(Engine::Vec2(width, size.y));
    text->node()->setAnchoredPosition(Engine::Vec2(left + width / 2, at.y));
}

void UiEntityDetail::fitTexts() const {
    // The name shares its row with the sell or web button, the description with those and the emitter's countdown.
    const bool topTaken = btnSell->node()->isActive() || btnUnlock->node()->parent()->isActive();
    nameBox.reach(buttonsRight, !topTaken);
    descriptionBox.reach(buttonsRight, !topTaken && !cd.root->isActive());
}

void UiEntityDetail::showInitial() const {
    // Some details reach past the placeholder's edge, such as the grade's tab: they go while it stands in for them.
    showDetails(false);
    initial->setActive(true);
    initial->moveToFront();
}

// Switches direct children only; the buttons and the countdown row sit deeper, under "BtnList",
// and keep their own state.
void UiEntityDetail::showDetails(bool shown) const {
    for (const Engine::NodeRef& child : root->children())
        if (child != initial) child->setActive(shown);
}

void UiEntityDetail::show(const EntityPtr& e) {
    entity = e;
    initial->setActive(false);
    showDetails(true);
    icon->node()->setSizeDelta(iconSize);
    if (e->presentation.root)
        if (const Engine::Ref<Engine::Image> picture = e->presentation.root->firstBelow<Engine::Image>())
            Common::ImageSet::set(icon, picture);
    name->setText(EntityStringHelper::getName(e->id));
    description->setText(EntityStringHelper::getDescr(e->id));
    grade->setText(EntityMergePath::grade(e->id));
    const std::optional<int> paid = sellingPrice(e->id);
    // `sell` reads the price back from this text, and an empty one makes it refuse.
    price->setText(paid ? std::to_string(*paid) : "");
    cd.refresh(e);
    // Needs both a price in the table and the consent of `SellTest`.
    btnSell->node()->setActive(paid && SellTest::exe(e));
    fadeIn(name);
    fadeIn(description);
    // Replaces the item's own description, set above, while the web covers it.
    if (e->isWebbed()) description->setText(Ox::StringTable::get("GameMerge_SpiderWebCover"));
    btnUnlock->node()->parent()->setActive(e->isWebbed());
    // Must come last, as it reads which buttons and whether the countdown are showing.
    fitTexts();
}

void UiEntityDetail::onClick_EntityLink() const {
    if (entity) UiEntityLink::create(UiMain::ins().root)->refresh(entity->id);
}

void UiEntityDetail::onClick_Sell() {
    const Engine::Ref<Common::UiDialog> box = Common::UiDialog::create();
    box->root->setParent(UiMain::ins().root);
    box->text->setText(Ox::StringTable::get(SellQuestion));
    box->root->setActive(true);
    box->btnOK->onClick.add([this, sold = entity] {
        // Only the item that was asked about, and only while it is still on the board.
        if (sold == entity) sell();
    });
}

void UiEntityDetail::sell() {
    const EntityPtr e = entity;
    const std::optional<int> paid = Engine::tryParseInt(price->text());
    // Tested again, because the item may have left the board while the question was open.
    if (!e || !e->cell || !paid || !SellTest::exe(e)) return;
    Hint::start();
    Sound::sell();
    const Engine::NodeRef layer = UiMain::ins().root;
    // Taken before the view shrinks and is destroyed; the coins start here.
    const Engine::Vec2 from = layer->toLocal(Engine::Vec2(e->presentation.root->worldPosition()));
    // The cell is freed at once, so the save and the goal count below leave the item out although
    // its view shrinks for another 0.3 seconds. `EntityPool::destroy` unbinds again, which then
    // changes nothing.
    EntityPlace::unbind(e);
    const Engine::NodeRef view = e->presentation.root;
    Engine::sequence(view).then(Engine::scaleTo(view, SoldScale, SoldSeconds)).call([e] { EntityPool::destroy(e); });
    UiTouch::ins().selectFlag.hide();
    showInitial();
    // With no item stored, a second call of `sell` stops at its first test.
    entity = nullptr;
    MapPersist::save();
    UiMain::ins().goal.refreshCount();
    Common::Account::ins().money += *paid;
    Common::AccountPersist::save();
    // The account already holds the money; the callback only brings the counter on screen up to
    // date.
    Common::MoneyFly::money(layer, from, UiMain::ins().money.icon->node(), CoinSpeed,
                            [] { UiMain::ins().money.refresh(); });
    Common::Tracking::ins().ev("Merge_Logic", "EntitySell", e->id);
}

void UiEntityDetail::onClick_Unlock() {
    const EntityPtr e = entity;
    // Payment is the last condition, so an item that is gone or already free costs nothing.
    if (!e || !e->cell || !e->isWebbed() || !MoneyHelper::money3Sub(UnlockCost)) return;
    SpiderWeb::remove(e);
    Sound::webClear();
    MapPersist::save();
    // Shows the same item afresh: its own description returns, the unlock button goes and the sell
    // button may appear.
    show(e);
    // Free now, it counts for goals and, as an emitter, looks ready.
    if (e->emit) EmitStateAnim::update(*e);
    UiMain::ins().goal.refreshCount();
    EntityCompleteFlag::refresh();
    Common::UiTextTip::createAndShow(Ox::StringTable::get(Unlocked, {{"Name", EntityStringHelper::getName(e->id)}}),
                                     ToastSeconds, ToastDock);
}

} // namespace GameMerge
