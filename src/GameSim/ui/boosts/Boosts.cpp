/*
 * Fills three popups and carries out the reward that each one promises. A button hands its reward
 * to closeAfterVideo, or closes the popup and collects at once, and the reward functions touch no
 * member of the popup. The constants below feed both the texts and the rewards, so the number
 * shown is the number given. The publicity cooldown sits in no field: it is read again from its
 * persisted record whenever it is needed.
 */
#include "GameSim/ui/boosts/Boosts.h"

#include "Common/audio/Sound.h"
#include "Common/time/Countdown.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/ArticleType.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/customers/CustomerFlow.h"
#include "GameSim/management/progress/AutoIncome.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/ArticleBubbles.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

constexpr int LeastCustomers = 20, MostCustomers = 25;
constexpr int PublicityCooldownSeconds = 120;
constexpr int PowerPerVideo = 20;

// Each call makes a new object and loads the record into it, so the popup and startPublicity share
// state only through what save() has written under this key.
Common::CountdownPersistent publicityCooldown() {
    Common::CountdownPersistent cooldown("Game2PublicityAd", PublicityCooldownSeconds);
    cooldown.load();
    return cooldown;
}

void startPublicity() {
    CustomerFlow::announceWave(LeastCustomers, MostCustomers, "Ui#Game2_Publicity_News");
    Common::CountdownPersistent cooldown = publicityCooldown();
    cooldown.start();
    // Without this the started cooldown would be lost with the local object, and the next
    // refreshCd would load the old record.
    cooldown.save();
}

void addPower() {
    CustomerAttract::power.current += PowerPerVideo;
    CustomerAttract::save();
    // The power is raised before this call, because celebrate() holds the label back by the same
    // amount. With no bubble in the scene the power still counts.
    if (UiTipCustomerAttract::ins) UiTipCustomerAttract::ins->celebrate(PowerPerVideo);
}

void collectIncome(int multiple) {
    constexpr Vec3 OverDesk{0, 60, 0};
    AutoIncomeLogic::take(multiple);
    AutoIncomeSys::updateTipUi();
    Sound::autoincomeGet();
    Ref<Article> desk = ArticleMgr::findByType(ArticleType::AutoIncome);
    // Needs an article of type AutoIncome in the scene, as its node gives the coins their starting
    // point.
    UiMain::ins->border.flyCoinsFrom(desk->presentation.root->worldPosition() + OverDesk);
}

} // namespace

Ref<UiPublicity> UiPublicity::createAndShow() { return openPanel<UiPublicity>("Publicity"); }

std::string UiPublicity::withRange(std::string_view key) {
    return Ox::StringTable::get(key, {{"Range1", LeastCustomers}, {"Range2", MostCustomers}});
}

void UiPublicity::init() {
    Common::ButtonClickSoundSetter::add(root);
    item = root->find("List/ItemAd");
    item->get<Text>("Description")->setText(withRange("Ui#Game2_Publicity_AdDescr"));
    item->find("btn")->onClick([this] { closeAfterVideo(startPublicity); });
    refreshCd();
    every(root, 1, [this] { refreshCd(); });
}

void UiPublicity::refreshCd() const {
    int left = publicityCooldown().countdown.exe();
    // With 45 left the button is off and the label reads "45s"; at 0 or below the button is on and
    // the label is hidden.
    item->get<Button>("btn")->interactable = left <= 0;
    item->find("Cd")->setActive(left > 0);
    item->find("Cd")->firstBelow<Text>()->setText(fmt::format("{}s", left));
}

Ref<UiCustomerAttractPowerAdd> UiCustomerAttractPowerAdd::createAndShow() {
    return openPanel<UiCustomerAttractPowerAdd>("CustomerAttractPowerAdd");
}

void UiCustomerAttractPowerAdd::init() {
    Common::ButtonClickSoundSetter::add(root);
    root->get<Text>("Item/Val")->setText(fmt::format("+{}", PowerPerVideo));
    root->find("Item/btn")->onClick([this] { closeAfterVideo(addPower); });
}

Ref<UiAutoIncomeReceive> UiAutoIncomeReceive::createAndShow() {
    trackUi("UiAutoIncomeReceive", "Show");
    return openPanel<UiAutoIncomeReceive>("AutoIncomeReceive");
}

void UiAutoIncomeReceive::init() {
    root->get<Text>("Val")->setText(fmt::format("+{}", AutoIncomeLogic::getIncome()));
    root->get<Text>("Info/MoneyPerMin")
        ->setText(Ox::StringTable::get("Ui#Game2_AutoIncome_MoneyPerMin", {{"n", AutoIncomeLogic::moneyPerMin}}));
    root->get<Text>("Info/Max")
        ->setText(Ox::StringTable::get("Ui#Game2_AutoIncome_Max", {{"n", AutoIncomeLogic::max}}));

    root->find("btnReceive")->onClick([this] {
        trackUi("UiAutoIncomeReceive", "BtnClick_GetNormal");
        close();
        collectIncome(1);
    });
    root->find("btnReceiveAd")->onClick([this] {
        trackUi("UiAutoIncomeReceive", "BtnClick_GetAd");
        closeAfterVideo([] { collectIncome(2); });
    });
}

} // namespace GameSim
