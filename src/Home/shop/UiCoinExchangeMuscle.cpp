#include "Home/shop/UiCoinExchangeMuscle.h"

#include "Common/account/Account.h"
#include "Common/audio/ButtonClickSoundSetter.h"
#include "Common/scene/SceneLayers.h"
#include "Common/services/Ad.h"
#include "Common/services/Tracking.h"
#include "Common/ui/UiMoney.h"
#include "Engine/scene/Templates.h"
#include "Engine/ui/Text.h"
#include "Home/award/UiGetAward.h"
#include "Home/shop/ShopBoxes.h"
#include "Ox/text/StringTable.h"

namespace Home {

using namespace Engine;

namespace {
/// The reward popup's id for the video's stamina: shown, and granting nothing more.
constexpr const char* AdAwardId = "Muscle";
} // namespace

Ref<UiCoinExchangeMuscle> UiCoinExchangeMuscle::create() {
    const NodeRef node = Templates::instantiate(TemplatePath);
    node->name = NodeName;
    Common::ButtonClickSoundSetter::add(node);
    Ref<UiCoinExchangeMuscle> shop = node->add<UiCoinExchangeMuscle>();
    shop->init(node);
    node->setPosition(Vec3(0));
    node->setActive(true);
    return shop;
}

void UiCoinExchangeMuscle::init(NodeRef node) {
    root = std::move(node);
    root->setActive(false);
    popup.Init(root);
    root->get<Text>("BtnList/btnBuy/Text")->setText(Price);
    root->get<Button>("BtnList/btnBuy")->onClick.add([this] { onClick_Buy(); });
    root->get<Button>("BtnList/btnAd")->onClick.add([this] { onClick_Ad(); });
}

void UiCoinExchangeMuscle::onClick_Buy() {
    Common::Account& account = Common::Account::ins();
    if (account.money < Price) return ShopBoxes::moneyNotEnough(Common::SceneLayers::popupLayer());
    // A refill of full stamina would take the coins for nothing, and cut back what stands above the maximum.
    if (account.muscle.current >= account.muscle.max)
        return ShopBoxes::done(Ox::StringTable::get("Ui#Home_MuscleAlreadyFull"));
    account.money -= Price;
    account.muscle.setCurrentAsMax();
    Common::AccountPersist::save();
    Common::UiMoney::refreshShown();
    popup.Close();
    Common::Tracking::ins().ev("Coin_Exchange_Muscle");
    ShopBoxes::done(Ox::StringTable::get("Ui#Home_MuscleRefilled"));
}

void UiCoinExchangeMuscle::onClick_Ad() const {
    // The video ends seconds later, when the shop may be gone: the reward needs nothing of it.
    Common::Ad::ins().showVideo([] {
        Common::Account::ins().muscle.current += AdReward;
        Common::AccountPersist::save();
        UiGetAward::showInScene(AdAwardId, AdReward);
    });
}

} // namespace Home
