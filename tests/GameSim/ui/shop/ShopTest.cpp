#include "Common/account/Account.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/shop/UiBuildComfirm.h"
#include "GameSim/ui/shop/UiBuildList.h"
#include "Ox/text/StringTable.h"

#include "GameSim/ui/shop/ShopFixture.h"

using namespace Engine;
using namespace GameSim;

namespace {

const UiBuildListItem& cell(const std::string& buildId, int idx) {
    for (const UiBuildListItem& item : UiBuildList::ins->items)
        if (item.cfgBuildLocItem->id == buildId && item.idx == idx) return item;
    throw std::runtime_error("no such cell");
}

} // namespace

TEST_F(ShopTest, TheShopListsEveryGradeAndBuysTheFirstTable) {
    enter();
    tap("Border/Bottom/btnArticle");
    until("BuildList/sv/Viewport/Content/List_Hall&DineTable_001/Item0");
    game->wait(0.5);
    shot("shop-hall");

    const UiBuildListItem& desk = cell("Hall/CashierDesk", 0);
    EXPECT_FALSE(desk.cost.root->isActive());
    EXPECT_TRUE(desk.flagUsing->isActive());
    const UiBuildListItem& table = cell("Hall/DineTable_001", 0);
    EXPECT_TRUE(table.cost.root->isActive());
    EXPECT_EQ(table.cost.val->text(), "500");
    EXPECT_TRUE(table.hint->isActive()) << "a new game can buy the first table";
    EXPECT_FALSE(cell("Hall/DineTable_001", 1).hint->isActive()) << "it asks for store grade 2";

    tap("BuildList/TabHeader/btn2");
    game->wait(0.3);
    shot("shop-kitchen");
    tap("BuildList/sv/Viewport/Content/List_Kitchen&Roaster_001/Item0");
    until("BuildComfirm/BtnList/btnOK");
    EXPECT_FALSE(UiBuildList::ins->root->isActive());
    game->wait(0.6);
    shot("confirm-roaster");
    EXPECT_EQ(game->find("BuildComfirm/BtnList/btnOK/Text")->get<Text>()->text(), Ox::StringTable::get("Ui#Game2_Buy"));

    const int before = Common::Account::ins().money;
    tap("BuildComfirm/BtnList/btnOK");
    game->wait(0.1);
    EXPECT_TRUE(BuildGradeState::isUsing("Kitchen/Roaster_001", 0));
    EXPECT_EQ(Common::Account::ins().money, before - 800);
    EXPECT_FALSE(game->tryFind("BuildComfirm"));
    EXPECT_FALSE(UiBuildList::ins->root->isActive()) << "the list stays closed after a build";

    tap("Border/Bottom/btnArticle");
    until("BuildList");
    EXPECT_TRUE(cell("Kitchen/Roaster_001", 0).flagUsing->isActive());
    tap("BuildList/sv/Viewport/Content/List_Kitchen&Roaster_001/Item0");
    until("BuildComfirm/BtnList/btnOK");
    EXPECT_EQ(game->find("BuildComfirm/BtnList/btnOK/Text")->get<Text>()->text(),
              Ox::StringTable::get("Ui#Game2_InUse"));
    EXPECT_FALSE(game->find("BuildComfirm/BtnList/btnOK")->get<Button>()->interactable);
    tap("BuildComfirm/BtnList/btnCancel");
    until("BuildList");
}
