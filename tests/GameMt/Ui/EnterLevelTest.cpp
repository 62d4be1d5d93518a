/*
 * Drives the level-entry popup by taps and checks what a start costs and leaves behind. Tapping a
 * booster marks it in the popup; the start button then either moves the choices into Param, takes
 * them from the account and saves it, or refuses with a dialog and changes none of these. Account
 * and Param are singletons, so the state a test relies on is set before it taps or refreshes.
 */
#include <gmock/gmock.h>

#include <regex>

#include "Common/account/Account.h"
#include "Common/config/StringTables.h"
#include "Common/time/Countdown.h"
#include "Common/ui/Dialogs.h"
#include "Common/ui/UiMuscle.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Text.h"
#include "GameMt/Ui/enter/UiEnterLevel.h"
#include "GameMt/rules/Param.h"
#include "Ox/data/Unzip.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt;
using testing::ElementsAre;
using testing::Pair;

namespace {

/// The popup on a canvas of its own, for level "001" of the shipped levels, with three of each booster.
class EnterLevelTest : public GameTest {
protected:
    // Booster counts and the level id are set before refresh, which reads them. The popup then
    // gets 0.6 seconds before a test taps it.
    EnterLevelTest() {
        ship("scenes/Enter.xml", R"(<scene><canvas name="Canvas"/></scene>)");
        start("Enter");
        Ox::ZipHelper::ExtractAll(Ox::StreamingAssetReader::read("PersistentData.zip").value(), data.string());
        Common::CfgStringTableLoader::exe();
        Common::Account& account = Common::Account::ins();
        account.muscle.current = 1;
        for (const char* id : UiBoost::EntityIds) account.boosterCount.set(id, 3);
        Param::ins().id = "001";
        panel = UiEnterLevel::create();
        panel->root->setParent(Scenes::find("Canvas"));
        panel->refresh();
        panel->show();
        game->wait(0.6);
    }
    // The hook is static, and a test stores a lambda in it that refers to a local counter; left in
    // place, it would point at a dead variable.
    ~EnterLevelTest() override { Common::UiMuscle::offer = nullptr; }

    // In the tests below, index 0 is BombH, 1 is BombArea and 2 is Rainbow.
    UiBoosterItem& item(int i) const { return panel->boost.selectedEntites.at(i); }
    void tapItem(int i) const { game->tap(item(i).btn->node()); }
    /// The text of the box that the popup opened over itself, or nothing.
    template <class Box>
    static std::string boxText() {
        // The text "(none)" tells a missing box from one whose text is empty.
        const Ref<Box> box = Scenes::find("Canvas")->firstBelow<Box>();
        return box ? box->text->text() : std::string("(none)");
    }
    static int boosters(const char* id) { return Common::Account::ins().boosterCount.get(id); }

    Ref<UiEnterLevel> panel;
};

} // namespace

TEST_F(EnterLevelTest, TwoChosenBoostersLeaveTheAccountAndTravelIntoTheLevel) {
    // Stands for a leftover from an earlier level: the start must replace what is carried, not add
    // to it.
    Param::ins().entitiesCarried["BombArea"] = 1;
    tapItem(0);
    tapItem(2);
    EXPECT_TRUE(item(0).isSelected);
    EXPECT_TRUE(item(0).bgSelected->isActive());
    EXPECT_FALSE(item(1).isSelected);
    game->tap(panel->btnEnter->node());

    EXPECT_THAT(Param::ins().entitiesCarried, ElementsAre(Pair("BombH", 1), Pair("Rainbow", 1)));
    EXPECT_EQ(boosters("BombH"), 2);
    EXPECT_EQ(boosters("BombArea"), 3);
    EXPECT_EQ(boosters("Rainbow"), 2);
    // Saved before the level starts: what the file holds is what is left.
    Common::Account::ins().boosterCount.set("BombH", 9);
    // Loading overwrites the 9 held in memory with the 2 from the file, which is the 3 at the
    // start less the one taken.
    Common::AccountPersist::load();
    EXPECT_EQ(boosters("BombH"), 2);
}

TEST_F(EnterLevelTest, WithoutStaminaTheStartIsRefusedAndOffersTheVideo) {
    int offers = 0;
    Common::UiMuscle::offer = [&offers] { ++offers; };
    Common::Account::ins().muscle.current = 0;
    Param::ins().entitiesCarried = {{"BombArea", 1}};
    tapItem(0);
    game->tap(panel->btnEnter->node());

    EXPECT_EQ(boxText<Common::UiDialog>(), "体力不足");
    const Ref<Common::UiDialog> box = Scenes::find("Canvas")->firstBelow<Common::UiDialog>();
    EXPECT_FALSE(box->btnClose->node()->isActive());
    EXPECT_THAT(Param::ins().entitiesCarried, ElementsAre(Pair("BombArea", 1)));
    EXPECT_EQ(boosters("BombH"), 3);
    // No account text on disk: the refusal must not save.
    EXPECT_EQ(readData("user/account.xml"), "");
    // The popup keeps the player's choice.
    EXPECT_TRUE(item(0).isSelected);

    game->wait(0.5);
    game->tap(box->btnOK->node());
    EXPECT_EQ(offers, 1);
}

// With the window running, a start at 0 stamina goes through and leaves 0, not -1. The account is
// still saved, though no booster was chosen.
TEST_F(EnterLevelTest, AnUnlimitedStaminaWindowLetsTheLevelStartAndTakesNoStamina) {
    Common::Account::ins().muscle.current = 0;
    Common::CountdownPersistent& window = Home::UnlimitedMuscle::ins();
    window.countdown.len = 600;
    window.start();
    game->tap(panel->btnEnter->node());
    EXPECT_EQ(boxText<Common::UiDialog>(), "(none)");
    EXPECT_EQ(Common::Account::ins().muscle.current, 0);
    EXPECT_NE(readData("user/account.xml"), "");
}

// A booster is chosen first, so the test would notice one being taken although the level can't
// start.
TEST_F(EnterLevelTest, ALevelWithoutAFileIsRefusedAndTakesNoBooster) {
    Param::ins().id = "998";
    Param::ins().entitiesCarried.clear();
    tapItem(1);
    game->tap(panel->btnEnter->node());
    EXPECT_NE(boxText<Common::UiDialog>(), "(none)");
    EXPECT_TRUE(Param::ins().entitiesCarried.empty());
    EXPECT_EQ(boosters("BombArea"), 3);
}

TEST_F(EnterLevelTest, EachRefreshListsTheLevelsGoalsOnceInOrderAndDeselectsTheBoosters) {
    std::string level = readData("config/game_level/level_test/mech_swap.tmx");
    // Three goals replace the two of the source level, with Base_4 before Base_1 so that file
    // order differs from name order.
    level = std::regex_replace(level, std::regex("Base_1:12\nBase_3:12"), "Base_4:30\nBase_1:12\nBox_011:5");
    writeData("config/game_level/level/901.tmx", level);
    Param::ins().id = "901";
    tapItem(0);
    panel->refresh();
    panel->refresh();

    EXPECT_EQ(panel->title->text(), "第901关");
    std::vector<std::string> counts;
    // The template row lies in the same list and is skipped. After two more refreshes there must
    // still be three rows, so old ones can't pile up.
    for (const NodeRef& row : panel->goal.list->children())
        if (row != panel->goal.itemPrefab) counts.push_back(row->get<Text>("Count")->text());
    EXPECT_THAT(counts, ElementsAre("30", "12", "5"));
    EXPECT_FALSE(item(0).isSelected);
    EXPECT_FALSE(item(0).bgSelected->isActive());
}

TEST_F(EnterLevelTest, ABoosterThePlayerHasNoneOfExplainsItselfInsteadOfBeingChosen) {
    Common::Account::ins().boosterCount.set("Rainbow", 0);
    panel->refresh();
    // Owning none is not the same as being blocked: the blockade is off, yet a tap opens a
    // description with the count filled in.
    EXPECT_FALSE(item(2).blockade->isActive());
    tapItem(2);
    EXPECT_FALSE(item(2).isSelected);
    EXPECT_THAT(boxText<Common::UIDescription>(), testing::HasSubstr("0"));
    EXPECT_THAT(boxText<Common::UIDescription>(), testing::Not(testing::HasSubstr("{Count}")));
}
