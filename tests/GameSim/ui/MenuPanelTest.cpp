/*
 * Works the bistro's menu from the HUD button down: the list of dishes, the detail of one dish,
 * and learning or upgrading it. A dish needs its device in the bistro, the dish before it on that
 * device, and its price in coins and tickets. The tests set the devices, known dishes and money by
 * hand, go through the same taps as a player, and read the result from the panels, the account,
 * the sounds and the saves. The list outlives its closing, so changes made behind its back need a
 * refresh.
 */
#include "GameSim/ui/menu/UiFoodList.h"

#include "Common/account/Account.h"
#include "Common/scene/SceneChange.h"
#include "Common/ui/Dialogs.h"
#include "Engine/audio/Audio.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/menu/UiFoodDetail.h"
#include "Ox/audio/Audio2.h"
#include "Ox/data/DataPersist.h"
#include "Ox/text/StringTable.h"
#include "support/HeardClips.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

namespace {

// The shipped menu: the oven's dishes stand first and fourth, the coffee maker's second.
constexpr const char* FirstOvenDish = "FoodList/sv/Viewport/Content/Item0";
// Cards are numbered from 0, so the fourth is Item3. Along the oven's chain the three cards are
// dishes 001, 002 and 003.
constexpr const char* SecondOvenDish = "FoodList/sv/Viewport/Content/Item3";
constexpr const char* ThirdOvenDish = "FoodList/sv/Viewport/Content/Item6";
constexpr const char* FirstCoffee = "FoodList/sv/Viewport/Content/Item1";

class MenuPanelTest : public TipsTest {
protected:
    /// The corner's oven, and no other device.
    void enterWithOven() {
        // The scene has to exist first, because the oven is one of its articles. Its type is set
        // by hand and the device list is replaced, so anything registered on entry no longer
        // counts.
        enter();
        Article& oven = article("Roaster");
        oven.data.type = ArticleType::Roaster;
        MakeFoodArticleMgr::data = {Ref<Article>(&oven)};
    }
    void openMenu() {
        game->tap(game->find("Bottom/btnMenu"));
        game->wait(0.5);
    }
    // Also used on locked cards, so it does not check that a detail opened; callers do.
    void openDish(const char* path) {
        game->tap(game->find(std::string(path) + "/Click"));
        game->wait(0.5);
    }
    // Empty when no detail is up, which the tests use to see that it has closed or never opened.
    Ref<UiFoodDetail> detail() const { return UiMain::ins().root->firstBelow<UiFoodDetail>(); }
    Ref<Common::UiDialog> dialog() const { return UiMain::ins().root->firstBelow<Common::UiDialog>(); }
    static bool shown(const NodeRef& node) { return node->isShown(); }
    // Looks for a source that is playing the click at this very moment. A click from an earlier
    // tap counts too, so a caller has to let that one end first.
    static bool clickSounding() {
        for (const Ref<AudioSource>& source : Ox::Audio2::ManagerNode::RootSound->allBelow<AudioSource>())
            if (source->isPlaying() && source->clip->name() == "Common/Audio/Sound/btn_click") return true;
        return false;
    }
};

TEST_F(MenuPanelTest, DevelopingPaysBothPricesSavesAndFreesTheNextDishOfTheDevice) {
    enterWithOven();
    auto& account = Common::Account::ins();
    account.money = 5000;
    account.money4 = 10;
    openMenu();
    ASSERT_TRUE(UiFoodList::ins);
    // Nothing of the oven's is learned yet, so its second dish is locked behind the first.
    EXPECT_TRUE(shown(game->find(std::string(SecondOvenDish) + "/Locked")));

    // The first dish is free; the next one of the oven can then be learned, and its dot says it can be paid now.
    openDish(FirstOvenDish);
    game->tap(game->find("FoodDetail/btnOK"));
    game->wait(0.5);
    EXPECT_TRUE(Player::ins().food.contains("001"));
    EXPECT_FALSE(detail());
    const NodeRef second = game->find(SecondOvenDish);
    EXPECT_FALSE(second->find("Locked")->isActive());
    // The dot was not asked for: learning the first dish has to refresh the other cards as well.
    EXPECT_TRUE(second->find("Hint")->isActive());

    openDish(SecondOvenDish);
    game->tap(game->find("FoodDetail/btnOK"));
    game->wait(0.5);
    // The third dish is only reachable now that the second is known, so the order of these steps
    // matters.
    openDish(ThirdOvenDish);
    game->tap(game->find("FoodDetail/btnOK"));
    game->wait(0.5);
    const CfgFood::GradeItem& secondGrade = CfgFood::data.at("002").grade.front();
    const CfgFood::GradeItem& thirdGrade = CfgFood::data.at("003").grade.front();
    // Makes sure that tickets are really part of the price; with a cost of 0 the ticket check
    // below would prove little.
    ASSERT_GT(thirdGrade.costMoney4, 0);
    EXPECT_EQ(account.money, 5000 - secondGrade.costMoney - thirdGrade.costMoney);
    EXPECT_EQ(account.money4, 10 - secondGrade.costMoney4 - thirdGrade.costMoney4);
    // Grades are stored from 0, so a dish just learned stands at its first grade.
    EXPECT_EQ(Player::ins().food.at("003"), 0);
    EXPECT_EQ(UiMain::ins().border.money.val->text(), std::to_string(account.money));

    // Both survive a restart: the saves on disk say the same.
    const std::string save = readData("user/sim.xml");
    EXPECT_NE(save.find("003"), std::string::npos);
    // Searches for the balance after paying, so a save written before the payment would not pass.
    EXPECT_NE(readData("user/account.xml").find(std::to_string(account.money)), std::string::npos);
}

TEST_F(MenuPanelTest, RefusalsNameWhatIsMissingSoundAndTakeNothing) {
    enterWithOven();
    // Stands before the first refusal, so that it hears all of them.
    const HeardClips heard(GameSim::Sound::player());
    auto& account = Common::Account::ins();
    // No coffee maker stands in this corner of the bistro.
    openMenu();
    game->tap(game->find("TabHeader/btn1"));
    game->wait(0.2);
    openDish(FirstCoffee);
    game->tap(game->find("FoodDetail/btnOK"));
    game->wait(0.5);
    ASSERT_TRUE(dialog());
    // The dialog has to name the missing device, so its localised name is searched for within the
    // sentence.
    EXPECT_NE(dialog()->text->text().find(Ox::StringTable::get("ArticleType#CoffeeMaker")), std::string::npos);
    EXPECT_FALSE(Player::ins().food.contains("004"));
    dialog()->btnClose->click();
    game->wait(0.5);
    ASSERT_TRUE(detail()) << "the detail stays open after a refusal";
    detail()->popup.Close();
    game->wait(0.5);

    game->tap(game->find("TabHeader/btn0"));
    game->wait(0.2);
    // The player's dishes are replaced directly, and the list only learns of it through the
    // refresh. Knowing 001 and 002 unlocks the third dish.
    Player::ins().food = {{"001", 0}, {"002", 0}};
    UiFoodList::ins->refresh();
    account.money = 5000;
    // Coins are plentiful and tickets are at zero, so the tickets are the one thing missing.
    account.money4 = 0;
    openDish(ThirdOvenDish);
    game->tap(game->find("FoodDetail/btnOK"));
    game->wait(0.5);
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->text->text(), Ox::StringTable::get("Money4NotEnough"));
    // The coins would have sufficed, so this shows that neither price is taken unless both can be
    // paid.
    EXPECT_EQ(account.money, 5000) << "a refusal takes nothing";
    dialog()->btnClose->click();
    game->wait(0.5);
    // Closing the dialog must not change the scene, and this also proves that the OK below is what
    // does.
    EXPECT_NE(Common::SceneChange::id, "GameMerge");
    // The tickets are earned in the merge mode: the refusal's OK goes there.
    game->tap(game->find("FoodDetail/btnOK"));
    game->wait(0.5);
    ASSERT_TRUE(dialog());
    // One for the missing coffee maker and two for the tickets, asked for twice.
    EXPECT_EQ(heard.times("Game2/Audio/Sound/Invalid"), 3) << "each refusal sounds";
    dialog()->btnOK->click();
    EXPECT_EQ(Common::SceneChange::id, "GameMerge");
}

TEST_F(MenuPanelTest, TheDetailShowsTheGradesPricesAndScoresOfEachState) {
    enter();
    // The index of the last grade, one less than their number, because stored grades count from 0.
    const int topGrade = static_cast<int>(CfgFood::data.at("002").grade.size()) - 1;
    Player::ins().food = {{"001", 0}, {"002", topGrade}};
    openMenu();
    openDish(FirstOvenDish);
    const auto& grades = CfgFood::data.at("001").grade;
    Ref<UiFoodDetail> upgradeable = detail();
    ASSERT_TRUE(upgradeable);
    EXPECT_EQ(upgradeable->property.price->text(), std::to_string(grades[0].price));
    EXPECT_EQ(upgradeable->property.price2->text(), std::to_string(grades[1].price));
    // The score is that of the grade on offer, while the first price above is the present one's.
    EXPECT_EQ(upgradeable->property.score->text(), std::to_string(grades[1].scoreFood));
    EXPECT_TRUE(upgradeable->btns.txtUpgrade->node()->isActive());
    EXPECT_FALSE(upgradeable->btns.txtGet->node()->isActive());
    // The stored grade 0 is shown to the player as 1.
    EXPECT_EQ(upgradeable->grade.val->text(), "1");
    EXPECT_EQ(upgradeable->cost.costMoney4->node()->parent()->isActive(), grades[1].costMoney4 > 0)
        << "a ticket cost is shown only when there is one";
    upgradeable->popup.Close();
    game->wait(0.5);

    // At the top there is no next grade to read, so the button, the costs and the second price are
    // all hidden, and the score falls back to the present grade's.
    openDish(SecondOvenDish);
    Ref<UiFoodDetail> last = detail();
    ASSERT_TRUE(last);
    const auto& top = CfgFood::data.at("002").grade.back();
    EXPECT_TRUE(last->maxGrade->isActive());
    EXPECT_FALSE(last->btns.btnOK->node()->isActive());
    EXPECT_FALSE(last->cost.root->isActive());
    EXPECT_FALSE(last->costMoney->node()->parent()->isActive());
    EXPECT_FALSE(last->property.price2->node()->parent()->isActive());
    EXPECT_EQ(last->property.score->text(), std::to_string(top.scoreFood));
    EXPECT_TRUE(last->grade.max->isActive());
}

TEST_F(MenuPanelTest, TheDetailsButtonsClickAsEveryPanelsDo) {
    enter();
    openMenu();
    openDish(FirstOvenDish);
    // The list's own click has died away by then.
    game->wait(2);
    // A list click still sounding would make the last check pass without the close button making
    // any sound.
    ASSERT_FALSE(clickSounding());
    game->tap(game->find("FoodDetail/btnClose"));
    EXPECT_TRUE(clickSounding());
}

TEST_F(MenuPanelTest, ALockedDishSaysSoSoundsAndOpensNothing) {
    enter();
    openMenu();
    const HeardClips heard(GameSim::Sound::player());
    // No dish is learned, so the oven's second card is locked. It answers with a passing tip
    // instead of a detail.
    openDish(SecondOvenDish);
    EXPECT_FALSE(detail());
    EXPECT_TRUE(game->tryFind("TextTip"));
    EXPECT_EQ(heard.times("Game2/Audio/Sound/Invalid"), 1);
}

TEST_F(MenuPanelTest, PointingAtADishTurnsToItsTabAndScrollsItIntoView) {
    enter();
    openMenu();
    const Ref<UiFoodList> list = UiFoodList::ins;
    // Called while the first tab is open, so the list has to change tabs before it can scroll to
    // the card.
    list->hint("007");
    const UiFoodListItem* sundae = list->item("007");
    EXPECT_TRUE(sundae->root->isActive());
    EXPECT_FALSE(list->item("001")->root->isActive());
    EXPECT_TRUE(game->find("TabHeader/btn2/Selected")->isActive());
    // Cards lie below the content's top, at negative heights, so raising the content by a card's
    // distance would bring it to the top. Taking 300 off leaves it that far down: a card at -900
    // puts the content at 600.
    EXPECT_FLOAT_EQ(list->svContent->position().y, std::abs(sundae->root->position().y) - 300);
    // By then the highlight that marks the card has run out.
    game->wait(3);
    EXPECT_EQ(sundae->bg->color, GreyedLook::Background) << "the card's tint goes back to what it was";
}

TEST_F(MenuPanelTest, TheListIsKeptBetweenOpeningsAndBuildsItsCellsInItsOwnCopy) {
    enter();
    // Another panel with a list of the same path is up already: the menu must not take its cell template.
    game->tap(game->find("Bottom/btnEmployee"));
    game->wait(0.5);
    const NodeRef staff = game->find("Employee");
    // Counted before the menu is built, so that cells added to the wrong panel show up as a
    // difference.
    const int staffCells = staff->find("sv/Viewport/Content")->childCount();
    UiFoodList::createAndShowIns();
    game->wait(0.5);
    const Ref<UiFoodList> first = UiFoodList::ins;
    ASSERT_TRUE(first);
    EXPECT_EQ(staff->find("sv/Viewport/Content")->childCount(), staffCells);
    // Each card has to hang under this list's own root, which a search by path alone could miss
    // while the staff panel is up.
    for (const auto& item : first->items) EXPECT_TRUE(item->root->isInside(*first->root));

    first->popup.Close();
    game->wait(0.5);
    UiFoodList::createAndShowIns();
    // Compares addresses: closing only hides the list, and the next opening brings back the same
    // one.
    EXPECT_EQ(UiFoodList::ins.ptr(), first.ptr());
    // One card for each dish, so opening the list again has not added a second set.
    EXPECT_EQ(UiFoodList::ins->items.size(), CfgFood::data.size());
}

} // namespace
