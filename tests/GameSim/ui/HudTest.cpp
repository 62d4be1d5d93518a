#include "GameSim/ui/hud/UiBorder.h"

#include "Common/account/Account.h"
#include "Common/scene/SceneChange.h"
#include "Common/scene/SceneLayers.h"
#include "Common/ui/UiSettings.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/ui/UiMain.h"
#include "Ox/text/StringTable.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

TEST_F(TipsTest, TheShopsDotComesWithinAFewSecondsOfBeingAbleToBuy) {
    Common::Account::ins().money = 0;
    Common::Account::ins().money2 = 0;
    enter();
    // One location, whose first grade costs coins and asks for no store grade.
    CfgBuildLoc::data.clear();
    for (const auto& [id, row] : CfgBuild::data) {
        const CfgBuildItem::Grade& first = row.grade.front();
        if (first.costMoney == 0 || first.conditionStoreGrade > 0) continue;
        CfgBuildLoc::data[id] = CfgBuildLocItem{.id = id, .posList = {}, .build = &row};
        break;
    }
    ASSERT_EQ(CfgBuildLoc::data.size(), 1u);
    const NodeRef dot = UiMain::ins().border.buildHint.root;
    game->wait(3.1);
    EXPECT_FALSE(dot->isActive());
    Common::Account::ins().money = 1'000'000;
    Common::Account::ins().money2 = 1'000;
    game->wait(3.1);
    EXPECT_TRUE(dot->isActive());
    Common::Account::ins().money = 0;
    Common::Account::ins().money2 = 0;
    game->wait(3.1);
    EXPECT_FALSE(dot->isActive());
}

TEST_F(TipsTest, TheHudShowsTheNextLevelAndItsSettingsRetextTheWholeInterface) {
    Common::Account::ins().progress.linear1.idx = 12;
    enter();
    EXPECT_EQ(UiMain::ins().border.btnGame.levelIdx->text(), "12");
    EXPECT_EQ(UiMain::ins().border.money.val->text(), std::to_string(Common::Account::ins().money));

    game->tap(game->find("Border/Top/btnSettings"));
    game->wait(0.5);
    const Ref<Common::UiSettings> settings = UiMain::ins().root->firstBelow<Common::UiSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->root->parent(), UiMain::ins().root);

    const Ref<Text> shop = game->find("btnArticle/Label")->get<Text>();
    const std::string before = shop->text();
    Ox::StringTable::setCurrentTableName(Ox::StringTable::currentTableName() == "English" ? "Chinese" : "English");
    notify(settings->langSwitching.onChanged);
    EXPECT_NE(shop->text(), before);
    EXPECT_EQ(shop->text(), Ox::StringTable::get("Ui#Game2_Shop"));
}

TEST_F(TipsTest, ASecondEntryBuildsItsOwnInterfaceRoot) {
    enter();
    const NodeRef firstHud = UiMain::ins().border.root;
    const NodeRef firstDot = UiMain::ins().border.buildHint.root;
    Common::SceneChange::exe("TipsTest");
    ASSERT_TRUE(game->waitUntil([&] { return !firstHud && Scenes::activeName() == "TipsTest"; }));
    game->wait(0.2);
    EXPECT_TRUE(UiMain::ins().border.root);
    EXPECT_FALSE(UiMain::ins().border.root == firstHud);
    EXPECT_FALSE(firstDot);
    EXPECT_TRUE(UiMain::ins().border.buildHint.root);
    EXPECT_EQ(Common::SceneLayers::popupLayer(), UiMain::ins().root);
    game->wait(3.1);
}
