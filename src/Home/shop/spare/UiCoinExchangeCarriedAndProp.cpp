/*
 * Sells one sale item at a time for coins, either a prop or a booster. create builds and wires the
 * popup, and refresh must then give it an item, because the purchase takes its price, count and id
 * from that stored copy. A purchase moves coins and goods in the account, saves, closes the popup
 * and redraws the counts of the active scene.
 */
#include "Home/shop/spare/UiCoinExchangeCarriedAndProp.h"

#include "Common/account/Account.h"
#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/scene/SceneLayers.h"
#include "Common/services/Tracking.h"
#include "Common/ui/UiMoney.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Templates.h"
#include "GameMt/view/UiMain.h"
#include "Home/shop/ShopBoxes.h"
#include "Home/ui/UiMain.h"

namespace Common {

using namespace Engine;

namespace {

constexpr const char* LevelScene = "Game";
constexpr const char* MapScene = "Home";

/// What shows the counts of props and boosters in the scene that is up.
void refreshScene() {
    const std::string& scene = Scenes::activeName();
    if (scene == LevelScene) {
        GameMt::Ui::UiMain::ins().prop.buttonList.refresh();
    } else if (scene == MapScene) {
        // The map may have no pre-level popup at this moment; then only the money display is
        // refreshed.
        if (const Ref<GameMt::UiEnterLevel>& enterLevel = Home::UiMain::ins().popup.enterLevel) enterLevel->refresh();
    }
    UiMoney::refreshShown();
}

} // namespace

Ref<UiCoinExchangeCarriedAndProp> UiCoinExchangeCarriedAndProp::create() {
    const NodeRef node = Templates::instantiate(TemplatePath);
    Ref<UiCoinExchangeCarriedAndProp> shop = node->add<UiCoinExchangeCarriedAndProp>();
    shop->root = node;
    node->get<Button>("btnBuy")->onClick.add([shop] {
        if (shop) shop->onClick_Buy();
    });
    shop->txtNum = node->get<Text>("txtNum");
    shop->txtMoney = node->get<Text>("btnBuy/txtMoney");
    shop->txtTitle = node->get<Text>("txtTitle");
    shop->txtDescription = node->get<Text>("txtDescription");
    shop->icons = node->find("Icons");
    shop->popup.Init(node).setDestroyIfClose();
    ButtonClickSoundSetter::add(node);
    return shop;
}

void UiCoinExchangeCarriedAndProp::refresh(const CfgSale::CfgSaleItem& item) {
    model = item;
    txtNum->setText("x" + std::to_string(model.num));
    txtMoney->setText(model.money);
    txtTitle->setText(model.name);
    txtDescription->setText(model.description);
    // Icons are matched by node name, so an item whose id names no icon shows none.
    for (const NodeRef& icon : icons->children()) icon->setActive(icon->name == model.id);
}

void UiCoinExchangeCarriedAndProp::onClick_Buy() {
    Account& account = Account::ins();
    // Checked before anything changes, so a refusal leaves the account untouched. A balance equal
    // to the price is enough and ends at 0.
    if (account.money < model.money) return Home::ShopBoxes::moneyNotEnough(SceneLayers::popupLayer());
    account.money -= model.money;
    std::string event;
    // The id alone decides the kind: one that names a prop type goes to the prop counts, and any
    // other is counted as a booster under that id.
    if (const std::optional<GameMt::PropType> prop = GameMt::propTypeNamed(model.id)) {
        account.propCount.add(*prop, model.num);
        event = "Coin_Exchange_Prop_" + model.id;
    } else {
        account.boosterCount.add(model.id, model.num);
        event = "Coin_Exchange_Carried_" + model.id;
    }
    Tracking::ins().ev(event);
    // Saved after both changes, so the coins taken and the goods given are stored together.
    AccountPersist::save();
    popup.Close();
    // Uses no member of the shop, which was set up to be destroyed when its popup closes.
    refreshScene();
}

} // namespace Common
