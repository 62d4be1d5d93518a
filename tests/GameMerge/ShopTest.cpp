/*
 * Buys in the shop and unpacks deliveries by tapping the real buttons. A bought item goes into the
 * static EntityQueue, and a tap on the delivery button moves the front one to the board, or leaves
 * it queued when there is no free cell. Other tests store a shop list or a refresh record through
 * DataPersist and then open the shop, since opening it is what reads them. The number of gems is
 * set by hand in the shared account before a purchase.
 */
#include <gmock/gmock.h>

#include "Common/account/Account.h"
#include "GameMerge/MergeUiTest.h"
#include "GameMerge/scene/EntityPrefab.h"
#include "GameMerge/shop/EntityQueue.h"
#include "GameMerge/shop/UiShop.h"
#include "GameMerge/ui/Sound.h"
#include "GameMerge/ui/UiMain.h"
#include "Ox/data/DataPersist.h"
#include "Ox/text/StringTable.h"
#include "support/HeardClips.h"

using namespace GameMerge;
using testing::ElementsAre;

namespace {

using MergeShopTest = MergeUiTest;

// A copy, so that it can be compared with a vector and keeps its value when the queue moves on.
std::vector<std::string> queued() { return {EntityQueue::data.begin(), EntityQueue::data.end()}; }

// Looks the shop up afresh: a closed shop is gone, so a test that opens it again must take the new
// reference.
Engine::Ref<UiShop> openShop(Play::Driver& game) {
    game.tap(game.find("Bottom/btnShop"));
    game.wait(0.5);
    return game.find("Shop")->get<UiShop>();
}

std::vector<std::string> normalList(const UiShop& shop) {
    std::vector<std::string> ids;
    for (const UiShopItem& item : shop.shopNormal.shopList.items) ids.push_back(item.idEntity);
    return ids;
}

/// The picture on the delivery button.
const Engine::Sprite* deliveryIcon() { return UiMain::ins().entityQueue.icon->sprite; }

// Sprites are compared by pointer, so a match means the very same sprite and not one that looks
// alike.
const Engine::Sprite* iconOf(const std::string& id) { return EntityIcon::getIcon(id)->sprite; }

} // namespace

TEST_F(MergeShopTest, BoughtItemsWaitInTheQueueAndArriveOneTapAtATime) {
    enterEmpty();
    Common::Account::ins().money3 = 20;
    Engine::Ref<UiShop> shop = openShop(*game);
    ASSERT_THAT(normalList(*shop), ElementsAre(testing::_, testing::_)) << "the table has two items to draw";
    // The list shows both items in an order that is drawn, so the checks compare with the list
    // itself and name no ids. Together they cost 5 + 8 = 13 of the 20 gems.
    for (UiShopItem& item : shop->shopNormal.shopList.items) game->tap(item.btn->node());
    EXPECT_EQ(Common::Account::ins().money3, 20 - 5 - 8);
    EXPECT_EQ(UiMain::ins().money3.val->text(), "7");
    EXPECT_EQ(queued(), normalList(*shop));
    EXPECT_EQ(deliveryIcon(), iconOf(queued().front()));
    // Kept by value, because the queue loses its front item further down.
    const std::string first = queued().front(), second = queued().back();
    game->tap(game->find("Shop/btnClose"));
    game->wait(0.5);
    EXPECT_FALSE(game->tryFind("Shop")) << "a closed shop is gone";

    // The queue outlives the visit.
    leave();
    enter();
    EXPECT_EQ(queued(), (std::vector{first, second}));
    game->tap(game->find("Bottom/EntityQueue"));
    game->wait(1);
    EXPECT_EQ(queued(), std::vector{second});
    EXPECT_EQ(deliveryIcon(), iconOf(second));
    EXPECT_EQ(at(6, 0)->id, first) << "the empty cell nearest to the button";
    EXPECT_THAT(readData("user/merge_map.xml"), testing::HasSubstr(first));
    // The stored form puts a comma after each id, the last one included.
    EXPECT_EQ(Ox::DataPersist::getString("GameMerge_EntityQueue"), second + ",");
}

TEST_F(MergeShopTest, OnAFullBoardTheItemWaitsAndAToastSaysSo) {
    enterEmpty();
    // Queued before the board is filled, so that the delivery finds no free cell when the button
    // is tapped.
    EntityQueue::enqueue("201_001");
    fillBoard();
    game->tap(game->find("Bottom/EntityQueue"));
    game->frame();
    EXPECT_EQ(game->find("TextTip/Text")->get<Engine::Text>()->text(), "没有空位");
    // The refused item must still be at the front; taking it out before looking for a cell would
    // lose it.
    EXPECT_EQ(queued(), std::vector<std::string>{"201_001"});
}

TEST_F(MergeShopTest, AShortfallSaysHowManyGemsAreMissingAndLeadsToTheOfferOfMore) {
    enterEmpty();
    // The first emitter costs 100, so 93 gems leave 7 missing, the number the dialog must name.
    Common::Account::ins().money3 = 93;
    Engine::Ref<UiShop> shop = openShop(*game);
    game->tap(shop->shopEmitter.items.at(0).btn->node());
    game->wait(0.5);
    EXPECT_EQ(game->find("Dialog/Text")->get<Engine::Text>()->text(),
              Ox::StringTable::get("Money3NotEnough", {{"count", 7}}));
    EXPECT_EQ(Common::Account::ins().money3, 93);
    EXPECT_TRUE(queued().empty());
    // The offer opens under the same name, Dialog, so the next lookup reads the new text and not
    // the shortfall.
    game->tap(game->find("Dialog/btnOK"));
    game->wait(0.5);
    EXPECT_THAT(game->find("Dialog/Text")->get<Engine::Text>()->text(), testing::HasSubstr("3"))
        << "the gem counter's offer of a video";
}

TEST_F(MergeShopTest, TheDrawnListIsRedrawnOnlyWhileVideosAreLeftToday) {
    enterEmpty();
    const std::string today = Engine::DateTime::now().toDayString();
    // The first field is the number of redraws left and the second the day it belongs to: 0 with
    // today's date shows "0/10".
    Ox::DataPersist::setString("GameMerge_ShopNormalRefreshBtn", "0," + today + ",2000-01-01 00:00:00");
    Engine::Ref<UiShop> shop = openShop(*game);
    EXPECT_FALSE(shop->shopNormal.btnRefresh->interactable);
    EXPECT_EQ(shop->shopNormal.refreshLimit->text(), "0/10");
    game->tap(game->find("Shop/btnClose"));
    game->wait(0.5);

    // Still 0, but for another day, so the count starts again at 10. The shop is closed while the
    // record changes, as it is read on opening.
    Ox::DataPersist::setString("GameMerge_ShopNormalRefreshBtn", "0,2000-01-01,2000-01-01 00:00:00");
    shop = openShop(*game);
    EXPECT_TRUE(shop->shopNormal.btnRefresh->interactable) << "a new day";
    EXPECT_EQ(shop->shopNormal.refreshLimit->text(), "10/10");
}

TEST_F(MergeShopTest, EachDrawTakesAnItemOutOfThePool) {
    CfgShop::normal.clear();
    // Makes eight items, 201_001 to 208_001, in place of the table's own; no board is needed.
    for (int i = 1; i <= 8; ++i) {
        const std::string id = fmt::format("20{}_001", i);
        CfgShop::normal.emplace(id, CfgShop::Item{id, i, 1});
    }
    const std::vector<CfgShop::Item> drawn = UiShopNormal::getListData(6);
    std::vector<std::string> ids;
    for (const CfgShop::Item& item : drawn) ids.push_back(item.idEntity);
    // A set drops repeats, so six different ids among six draws mean that none came twice.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 6u) << "no item is drawn twice";
    // Asking for 12 gives all 8, which also shows that the earlier draw of 6 worked on a copy and
    // took nothing out of the table.
    EXPECT_EQ(UiShopNormal::getListData(12).size(), 8u) << "an empty pool draws no more";
}

TEST_F(MergeShopTest, AStoredListKeepsItsKnownItemsAndIsDrawnAnewWhenTooFewAreLeft) {
    enterEmpty();
    CfgShop::normal.clear();
    for (const char* id : {"201_001", "201_002", "201_003", "202_001", "202_002", "001_001", "002_001", "003_001"})
        CfgShop::normal.emplace(id, CfgShop::Item{id, 1, 1});
    // Seven stored ids less the unknown 999_001 leave six, a full list, so it is kept in its
    // stored order.
    Ox::DataPersist::setString("GameMerge_ShopNormalList", "202_002,999_001,201_001,201_002,201_003,202_001,001_001,");
    Engine::Ref<UiShop> shop = openShop(*game);
    EXPECT_THAT(normalList(*shop), ElementsAre("202_002", "201_001", "201_002", "201_003", "202_001", "001_001"));
    game->tap(game->find("Shop/btnClose"));
    game->wait(0.5);

    // Five stored ids less the unknown one leave four, short of six, so a whole new list is drawn
    // from the eight items above.
    Ox::DataPersist::setString("GameMerge_ShopNormalList", "202_002,999_001,201_001,201_002,201_003,");
    shop = openShop(*game);
    EXPECT_EQ(normalList(*shop).size(), 6u);
    std::string stored;
    for (const std::string& id : normalList(*shop)) stored += id + ",";
    // The new list must be stored as well, or the next visit would draw yet another one.
    EXPECT_EQ(Ox::DataPersist::getString("GameMerge_ShopNormalList"), stored);
}

TEST_F(MergeShopTest, ADeliveredItemCountsForTheGoalsAtOnce) {
    enterEmpty();
    EntityQueue::enqueue("201_002");
    // No wait follows the tap: the goal has to count the item before its flight to the board is
    // over.
    game->tap(game->find("Bottom/EntityQueue"));
    const auto& goal = UiMain::ins().goal.goalItems.front();
    ASSERT_EQ(goal->cfgGoalItem.id, "0") << "it asks for one 201_002";
    EXPECT_TRUE(goal->btnComplete->node()->isActive());
    EXPECT_EQ(goal->entities.front().txt->text(), "1/1");
}

TEST_F(MergeShopTest, ABuyAndAnUnpackingAreHeardAndADeliveryThatFindsNoRoomIsRefused) {
    enterEmpty();
    HeardClips heard(Sound::sound());
    // Enough for whichever item was drawn first, as the two cost 5 and 8.
    Common::Account::ins().money3 = 20;
    Engine::Ref<UiShop> shop = openShop(*game);
    // Drops whatever was heard while the shop opened. The list is emptied before each step, as
    // ElementsAre allows no other clip beside the expected one.
    heard.clips.clear();
    game->tap(shop->shopNormal.shopList.items.at(0).btn->node());
    EXPECT_THAT(heard.clips, ElementsAre("GameMerge/Audio/Sound/buy"));
    game->tap(game->find("Shop/btnClose"));
    game->wait(0.5);

    heard.clips.clear();
    game->tap(game->find("Bottom/EntityQueue"));
    game->wait(1);
    EXPECT_THAT(heard.clips, ElementsAre("GameMerge/Audio/Sound/unpack"));

    // The bought item has been unpacked by now, so the queue needs a new one for the refusal.
    EntityQueue::enqueue("201_001");
    fillBoard();
    heard.clips.clear();
    game->tap(game->find("Bottom/EntityQueue"));
    game->frame();
    EXPECT_THAT(heard.clips, ElementsAre("Game/audio/sound/swap_denied")) << "refused, and nothing unpacked";
}
