/*
 * Builds the popup for one dish and fills it from the dish's current FoodState. The static factory
 * binds the widgets, but nothing that depends on the dish is drawn until the caller has set the
 * list cell and called refresh, which fetches the state and hands copies to the property and cost
 * blocks. A click on the button runs the checks, attempts the learning or upgrade, and on success
 * destroys the popup and then updates the cell and the list. The button's code reaches the dish
 * and the cell through a raw pointer back to the popup that owns it.
 */
#include "GameSim/ui/menu/UiFoodDetail.h"

#include <fmt/format.h>

#include "Common/account/Account.h"
#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/scene/SceneChange.h"
#include "Common/services/Tracking.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/ImageSet.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/management/kitchen/Dishes.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Notice.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/menu/UiFoodList.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

using Type = FoodState::Ret::Type;

// Switches the parent of the value, so whatever stands beside the number in that row disappears
// with it.
void setShown(const Ref<Text>& text, bool shown) { text->node()->parent()->setActive(shown); }

} // namespace

Ref<UiFoodDetail> UiFoodDetail::createAndShow() {
    const NodeRef node = ResMgr::getGo("Game2/Ui/FoodDetail")->copy(UiMain::ins().root);
    Ref<UiFoodDetail> detail = node->add<UiFoodDetail>();
    detail->root = node;
    detail->popup.Init(node).setDestroyIfClose();
    detail->popup.Show();
    Common::Tracking::ins().ev("Sim_Ui", "UiFoodDetail", "Show");
    // The button block keeps a raw pointer to the component it is a member of; its click handlers
    // find the dish and the cell through it.
    detail->btns.foodDetail = detail.ptr();
    detail->btns.init(node);
    detail->maxGrade = node->find("MaxGrade");
    // Hidden from the start, because refresh only ever turns the mark on, in the MaxGrade case.
    detail->maxGrade->setActive(false);
    detail->costMoney = node->get<Text>("CostMoney/Val");
    detail->grade.init(node->find("Grade"));
    detail->property.init(node);
    detail->cost.init(node);
    Common::ButtonClickSoundSetter::add(node);
    return detail;
}

// Needs foodListItem and its cfgItem to be set: there is no null check, so nothing that asks for
// the id may run before the caller has assigned the cell.
const std::string& UiFoodDetail::foodId() const { return foodListItem->cfgItem->id; }

// Written for a freshly made popup. It does not bring back the button or the coin cost once the
// MaxGrade case has hidden them, and the Locked and Empty cases rely on the label that init chose.
// A successful click destroys the popup, so the next opening starts from the template again.
void UiFoodDetail::refresh() {
    refreshFoodInfo();
    state = FoodState::get(foodId());
    property.state = state;
    property.refresh();
    cost.state = state;
    cost.refresh();
    grade.show(true);
    switch (state.type) {
    case Type::Locked:
    case Type::Empty:
        grade.show(false);
        // An unlearned dish has no current grade to show, so the cost comes from cfgNext, which
        // has to be set in these two cases.
        costMoney->setText(state.cfgNext->costMoney);
        break;
    case Type::Upgradeable:
        btns.showUpgrade();
        costMoney->setText(state.cfgNext->costMoney);
        // idx counts from 0 and the display from 1: a dish whose current idx is 2 is shown as
        // grade 3.
        grade.setGrade(state.cfgCurrent->idx + 1);
        break;
    case Type::MaxGrade:
        maxGrade->setActive(true);
        btns.btnOK->node()->setActive(false);
        setShown(costMoney, false);
        grade.setMax();
        break;
    }
}

void UiFoodDetail::refreshFoodInfo() const {
    const Ref<Image> icon = root->get<Image>("Icon");
    Common::ImageSet::set(icon, foodListItem->icon->sprite);
    Common::ImageOriginalProportion::exe(icon);
    root->get<Text>("Name")->setText(FoodStringHelper::getName(foodId()));
    root->get<Text>("Description")->setText(FoodStringHelper::getDescription(foodId()));
}

void UiFoodDetailBtn::init(const NodeRef& trans) {
    btnOK = trans->get<Button>("btnOK");
    btnOK->node()->setActive(true);
    txtGet = btnOK->node()->get<Text>("txtDevelop");
    txtUpgrade = btnOK->node()->get<Text>("txtUpgrade");
    // The visible label doubles as the button's mode: exactly one of the two is active after
    // showGet or showUpgrade, and the listener picks its handler by that. Changing the labels
    // anywhere else would change what a click does.
    btnOK->onClick.add([this] {
        if (txtGet->node()->isActive())
            onClick_Get();
        else if (txtUpgrade->node()->isActive())
            onClick_Upgrade();
    });
    // Develop is the starting mode; refresh switches to upgrade once it has found the dish to be
    // upgradeable.
    showGet();
}

void UiFoodDetailBtn::showGet() const {
    txtGet->node()->setActive(true);
    txtUpgrade->node()->setActive(false);
}

void UiFoodDetailBtn::showUpgrade() const {
    txtGet->node()->setActive(false);
    txtUpgrade->node()->setActive(true);
}

// Returns true for no refusal and also for a refusal that has no case of its own here. The click
// handlers therefore still compare the result of FoodLearn::exe with None before they go on.
bool UiFoodDetailBtn::check() const {
    const FoodState::Ret state = FoodState::get(foodDetail->foodId());
    switch (FoodConditionTest::refusal(state)) {
    case Refusal::NoDevice: {
        // The device's name is looked up under a key built from the enum name of the dish's
        // facility, then inserted into the notice.
        const std::string device =
            Ox::StringTable::get(fmt::format("ArticleType#{}", nameOf(state.cfgItem->makingFacility)));
        Notice::refuse(Ox::StringTable::get("Ui#Game2_FoodNeedDevice", {{"Device", device}}));
        return false;
    }
    case Refusal::Money: Notice::refuse(Ox::StringTable::get("MoneyNotEnough")); return false;
    case Refusal::Money4: {
        // The tickets are earned in the merge mode, so the OK goes there; the close button only closes.
        const Ref<Common::UiDialog> dialog = Notice::refuse(Ox::StringTable::get("Money4NotEnough"));
        // Listeners are added, not replaced, so without the clear those already on the OK button
        // would run besides the scene change.
        dialog->btnOK->onClick.clear();
        dialog->btnOK->onClick.add([] { Common::SceneChange::exe("GameMerge"); });
        return false;
    }
    default: return true;
    }
}

void UiFoodDetailBtn::onClick_Get() const {
    // The id and the cell are taken first because both are reached through the popup, which is
    // destroyed before the cell is used.
    const std::string id = foodDetail->foodId();
    UiFoodListItem* cell = foodDetail->foodListItem;
    Common::Tracking::ins().ev("Sim_Ui", "UiFoodDetail", "btnClick_Get_Id_" + id);
    // The order matters: check tells the player what is missing, and learning is attempted only if
    // it passes. After a refusal from either, the popup stays open.
    if (!check() || FoodLearn::exe(id) != Refusal::None) return;
    UiMain::ins().border.money.refresh();
    StoreGradeUpdater::update();
    foodDetail->destroy();
    cell->refresh();
    cell->playAnimGet();
    // One learned dish can change which dish comes next for its device, so the other cells are
    // brought up to date too. The list instance may be empty, hence the test.
    if (UiFoodList::ins) UiFoodList::ins->refresh();
    Sound::foodGet();
}

void UiFoodDetailBtn::onClick_Upgrade() const {
    const std::string id = foodDetail->foodId();
    UiFoodListItem* cell = foodDetail->foodListItem;
    Common::Tracking::ins().ev("Sim_Ui", "UiFoodDetail", "btnClick_Upgrade_Id_" + id);
    // The same FoodLearn call serves learning and upgrading; only the feedback after it differs.
    if (!check() || FoodLearn::exe(id) != Refusal::None) return;
    StoreGradeUpdater::update();
    foodDetail->destroy();
    cell->refresh();
    cell->playAnimUpgrade();
    if (UiFoodList::ins) UiFoodList::ins->refresh();
    Sound::foodUpgrade();
}

void UiFoodDetailProperty::init(const NodeRef& trans) {
    root = trans->find("Property");
    makingDuration = root->get<Text>("MakingDuration/Val");
    price = root->get<Text>("Price/Val");
    price2 = root->get<Text>("Price2/Val");
    score = root->get<Text>("Score/Val");
}

void UiFoodDetailProperty::refresh() const {
    makingDuration->setText(
        Ox::StringTable::get("Ui#Game2_Seconds", {{"n", fmt::format("{}", state.cfgItem->makingDuration)}}));
    const bool upgradeable = state.type == Type::Upgradeable;
    // A learned dish shows the price of its current grade, an unlearned one that of the grade it
    // would get. With a current price of 30 and a next price of 40, an upgradeable dish shows 30
    // here and 40 in price2.
    const CfgFood::GradeItem* shown = state.cfgCurrent ? state.cfgCurrent : state.cfgNext;
    price->setText(shown->price);
    setShown(price2, upgradeable);
    if (upgradeable) price2->setText(state.cfgNext->price);
    // The preference is the reverse of the price's: the next grade's score comes first, and the
    // current one is used only when there is no next grade.
    score->setText(state.cfgNext ? state.cfgNext->scoreFood : state.cfgCurrent->scoreFood);
}

void UiFoodDetailCost::init(const NodeRef& trans) {
    root = trans->find("Cost");
    costMoney = root->get<Text>("CostMoney/Val");
    costMoney4 = root->get<Text>("CostMoney4/Val");
    money4Own = root->get<Text>("CostMoney4/Money4Own/Val");
    // Recorded before the first refresh, which may move the coins to x = 0; read any later, the
    // template's place could already be lost.
    coinsBesideTickets = costMoney->node()->parent()->position();
}

void UiFoodDetailCost::refresh() const {
    // Without a next grade there is nothing to pay for. The block is hidden, and the return keeps
    // the lines below from dereferencing null.
    root->setActive(state.cfgNext != nullptr);
    if (!state.cfgNext) return;
    costMoney->setText(state.cfgNext->costMoney);
    costMoney4->setText(state.cfgNext->costMoney4);
    money4Own->setText(Common::Account::ins().money4);
    // A grade that asks for no recipe tickets would otherwise read "0", beside how many the player holds; the coins
    // then stand alone in the middle.
    const bool tickets = state.cfgNext->costMoney4 > 0;
    costMoney4->node()->parent()->setActive(tickets);
    costMoney->node()->parent()->setPosition(tickets ? coinsBesideTickets : Vec3(0, coinsBesideTickets.y, 0));
}

} // namespace GameSim
