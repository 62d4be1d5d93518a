/*
 * Plays the shop as a player would, tapping nodes by path and waiting for the next window, then
 * checks both what the windows show and what the game's state holds. The usual route is from the
 * list to a cell, on to the confirmation, and from there to a purchase, a refusal or a cancel. The
 * list is hidden during the confirmation but still exists, so its singleton can be read
 * throughout. In node paths a build id is written with & in place of its slash, as in
 * List_Hall&DineTable_001, while the state and the tables use the id itself.
 */
#include <fmt/format.h>

#include "Common/account/Account.h"
#include "Common/services/Tracking.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/shop/UiBuildComfirm.h"
#include "GameSim/ui/shop/UiBuildList.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "Ox/text/StringTable.h"
#include "support/HeardClips.h"

#include "GameSim/ui/shop/ShopFixture.h"

using namespace Engine;
using namespace GameSim;

namespace {

// Needs the list to have been created, since it reads the singleton without a check. The index
// counts grades from 0, so 1 is the second grade. The reference points into the list's own items
// and must not outlive them.
const UiBuildListItem& cell(const std::string& buildId, int idx) {
    for (const UiBuildListItem& item : UiBuildList::ins->items)
        if (item.cfgBuildLocItem->id == buildId && item.idx == idx) return item;
    throw std::runtime_error("no such cell");
}

/// A face bubble is over the role.
bool hasFaceBubble(const Role& role) {
    // Each entry pairs a bubble's node with the role it follows. A face that is still in the map
    // but switched off does not count.
    return std::ranges::any_of(UiFollowCtrl::data(), [&](const auto& entry) {
        return entry.second.ptr() == &role && entry.first->name == "UiFace" && entry.first->isActive();
    });
}

} // namespace

TEST_F(ShopTest, TheShopListsEveryGradeAndBuysTheFirstTable) {
    enter();
    tap("Border/Bottom/btnArticle");
    until("BuildList/sv/Viewport/Content/List_Hall&DineTable_001/Item0");
    game->wait(0.5);
    shot("shop-hall");

    // The desk already stands in a new game, so its first grade shows the in-use flag and no
    // price.
    const UiBuildListItem& desk = cell("Hall/CashierDesk", 0);
    EXPECT_FALSE(desk.cost.root->isActive());
    EXPECT_TRUE(desk.flagUsing->isActive());
    const UiBuildListItem& table = cell("Hall/DineTable_001", 0);
    EXPECT_TRUE(table.cost.root->isActive());
    // Prices are read from the table rather than written here, so the test keeps holding when the
    // balance changes.
    const auto price = [](const char* location, size_t grade) {
        return CfgBuild::data.at(location).grade.at(grade).costMoney;
    };
    EXPECT_EQ(table.cost.val->text(), std::to_string(price("Hall/DineTable_001", 0)));
    EXPECT_TRUE(table.hint->isActive()) << "a new game can buy the first table";
    EXPECT_FALSE(cell("Hall/DineTable_001", 1).hint->isActive()) << "it asks for store grade 2";
    // A precondition for the next check: unless this grade costs gems as well, showing the coins
    // would prove nothing.
    ASSERT_GT(CfgBuild::data.at("Hall/Floor").grade.at(1).costMoney2, 0);
    EXPECT_EQ(cell("Hall/Floor", 1).cost.val->text(), std::to_string(price("Hall/Floor", 1)))
        << "a price in coins and gems shows the coins";

    tap("BuildList/TabHeader/btn2");
    game->wait(0.3);
    shot("shop-kitchen");
    tap("BuildList/sv/Viewport/Content/List_Kitchen&Roaster_001/Item0");
    until("BuildComfirm/BtnList/btnOK");
    EXPECT_FALSE(UiBuildList::ins->root->isActive());
    game->wait(0.6);
    shot("confirm-roaster");
    EXPECT_EQ(game->find("BuildComfirm/BtnList/btnOK/Text")->get<Text>()->text(), Ox::StringTable::get("Ui#Game2_Buy"));

    // Taken just before the purchase, so that the difference is the roaster's price alone.
    const int before = Common::Account::ins().money;
    tap("BuildComfirm/BtnList/btnOK");
    game->wait(0.1);
    EXPECT_TRUE(BuildGradeState::isUsing("Kitchen/Roaster_001", 0));
    EXPECT_EQ(Common::Account::ins().money, before - price("Kitchen/Roaster_001", 0));
    EXPECT_FALSE(game->tryFind("BuildComfirm"));
    EXPECT_FALSE(UiBuildList::ins->root->isActive()) << "the list stays closed after a build";

    tap("Border/Bottom/btnArticle");
    until("BuildList");
    EXPECT_TRUE(cell("Kitchen/Roaster_001", 0).flagUsing->isActive());
    tap("BuildList/sv/Viewport/Content/List_Kitchen&Roaster_001/Item0");
    until("BuildComfirm/BtnList/btnOK");
    EXPECT_EQ(game->find("BuildComfirm/BtnList/btnOK/Text")->get<Text>()->text(),
              Ox::StringTable::get("Ui#Game2_InUse"));
    // The grade in use cannot be confirmed again, so the only way on from here is the cancel
    // button, which brings the list back.
    EXPECT_FALSE(game->find("BuildComfirm/BtnList/btnOK")->get<Button>()->interactable);
    tap("BuildComfirm/BtnList/btnCancel");
    until("BuildList");
}

// With no money and too low a store grade both refusals apply at once, which is what makes their
// order visible: coins are asked about first, the grade only once there are enough.
TEST_F(ShopTest, RefusalsComeInOrderSoundAndTheStoreGradeOneLeadsToItsDetail) {
    enter();
    // Set up before the first tap, so that it hears both refusals counted at the end.
    const HeardClips heard(GameSim::Sound::player());
    Common::Account::ins().money = 0;
    Common::Account::ins().money2 = 0;
    tap("Border/Bottom/btnArticle");
    // The second table asks for coins and store grade 2.
    tap("BuildList/sv/Viewport/Content/List_Hall&DineTable_001/Item1");
    until("BuildComfirm/BtnList/btnOK");
    tap("BuildComfirm/BtnList/btnOK");
    EXPECT_EQ(until("Dialog/Text")->get<Text>()->text(), Ox::StringTable::get("MoneyNotEnough"));
    tap("Dialog/btnOK");
    // The first dialog has to be gone before the next attempt, or the wait for Dialog/Text could
    // find the old one and read its text.
    game->run("gone Dialog");
    EXPECT_TRUE(game->tryFind("BuildComfirm")) << "a refusal keeps the confirmation";

    // Enough coins to clear the first refusal, while the store grade is left as it was.
    Common::Account::ins().money = 100'000;
    tap("BuildComfirm/BtnList/btnOK");
    EXPECT_EQ(until("Dialog/Text")->get<Text>()->text(), Ox::StringTable::get("Ui#Game2_StoreGradeNotEnough"));
    EXPECT_EQ(game->find("Dialog/btnOK/Text")->get<Text>()->text(), Ox::StringTable::get("Ui#Game2_Look"));
    // This button is labelled as a look at the requirement, and unlike the one in the coin dialog
    // it closes the confirmation and opens the detail.
    tap("Dialog/btnOK");
    until("StoreGradeDetail/Grade/Val");
    game->wait(0.5);
    shot("store-grade-detail");
    EXPECT_FALSE(game->tryFind("BuildComfirm"));
    EXPECT_FALSE(UiBuildList::ins->root->isActive()) << "the list stays closed";
    EXPECT_EQ(Common::Account::ins().money, 100'000);
    EXPECT_FALSE(BuildGradeState::isOwned("Hall/DineTable_001", 1));
    EXPECT_EQ(heard.times("Game2/Audio/Sound/Invalid"), 2) << "each refusal sounds";
}

TEST_F(ShopTest, CancellingTakesThePreviewAwayAndBringsTheListBack) {
    enter();
    tap("Border/Bottom/btnArticle");
    tap("BuildList/TabHeader/btn2");
    tap("BuildList/sv/Viewport/Content/List_Kitchen&Roaster_001/Item0");
    until("BuildComfirm/BtnList/btnOK");
    const Ref<UiBuildComfirm> confirm = game->find("BuildComfirm")->get<UiBuildComfirm>();
    // Has to be an ASSERT, because front() on an empty vector is undefined behaviour.
    ASSERT_FALSE(confirm->buildIndicate.articlesNew.empty()) << "an empty location previews the grade";
    // The reference is kept across the cancel, and its turning false is how the test sees that the
    // previewed article was destroyed.
    const Ref<Article> preview = confirm->buildIndicate.articlesNew.front();
    // Remembered to show that the list comes back at the same scroll position, not merely that it
    // comes back.
    const float contentY = UiBuildList::ins->svContent->position().y;
    tap("BuildComfirm/BtnList/btnCancel");
    until("BuildList");
    game->wait(0.1);
    EXPECT_FALSE(preview);
    EXPECT_FALSE(BuildGradeState::isOwned("Kitchen/Roaster_001", 0));
    EXPECT_EQ(UiBuildList::ins->svContent->position().y, contentY) << "the list returns as it was";
}

TEST_F(ShopTest, TheBossComesOverToTheChosenSpotAndTakesTheChoiceToHeart) {
    enter();
    Role& boss = *RoleMgr::ins().boss;
    const Vec3 roaster = CfgBuildLoc::data.at("Kitchen/Roaster_001").posList.front();
    tap("Border/Bottom/btnArticle");
    tap("BuildList/TabHeader/btn2");
    // Expects the list to be open on the kitchen tab. It is used twice, and the second time no tab
    // is tapped, so the list must have come back on the tab it was left on.
    const auto choose = [&] {
        tap("BuildList/sv/Viewport/Content/List_Kitchen&Roaster_001/Item0");
        until("BuildComfirm/BtnList/btnOK");
        EXPECT_EQ(boss.data.userData.actionReadyPos, roaster);
        EXPECT_TRUE(boss.data.move.isMoving) << "on his way to look at the spot";
    };

    choose();
    tap("BuildComfirm/BtnList/btnCancel");
    // Checked with no wait after the tap, so he has to stop as part of the cancel itself.
    EXPECT_FALSE(boss.data.move.isMoving) << "he stops where he is";
    game->wait(0.5);
    EXPECT_TRUE(hasFaceBubble(boss)) << "and makes a face";
    // The face is up half a second after the choice and must have gone by two and a half.
    game->wait(2);
    EXPECT_FALSE(hasFaceBubble(boss));

    until("BuildList");
    choose();
    tap("BuildComfirm/BtnList/btnOK");
    EXPECT_TRUE(BuildGradeState::isUsing("Kitchen/Roaster_001", 0));
    EXPECT_FALSE(boss.data.move.isMoving);
    game->wait(0.5);
    EXPECT_TRUE(hasFaceBubble(boss)) << "a smile for the new roaster";
}

TEST_F(ShopTest, AnOwnedGradeIsSwitchedToWithoutPaying) {
    // The change is made in prepare because the furniture is placed from this state afterwards.
    // Grades 0 and 1 are owned and 1 stands, which gives the three cases checked below: 0 put
    // away, 1 in use, 2 for sale.
    enter([] {
        Player::ins().build["Hall/CashierDesk"].owned = {0, 1};
        Player::ins().build["Hall/CashierDesk"].current = 1;
    });
    tap("Border/Bottom/btnArticle");
    const UiBuildListItem& older = cell("Hall/CashierDesk", 0);
    EXPECT_FALSE(older.cost.root->isActive());
    EXPECT_FALSE(older.flagUsing->isActive());
    EXPECT_TRUE(older.flagOwned->isActive()) << "bought, put away, and saying so";
    EXPECT_EQ(older.bg->color, White);
    EXPECT_FALSE(cell("Hall/CashierDesk", 1).flagOwned->isActive()) << "the one that stands is in use";
    EXPECT_FALSE(cell("Hall/CashierDesk", 2).flagOwned->isActive()) << "for sale";
    tap("BuildList/sv/Viewport/Content/List_Hall&CashierDesk/Item0");
    until("BuildComfirm/BtnList/btnOK");
    EXPECT_EQ(game->find("BuildComfirm/BtnList/btnOK/Text")->get<Text>()->text(),
              Ox::StringTable::get("Ui#Game2_Replace"));
    const int money = Common::Account::ins().money;
    tap("BuildComfirm/BtnList/btnOK");
    game->wait(0.1);
    // Current goes from 1 back to 0, and the money compared next must not have moved.
    EXPECT_TRUE(BuildGradeState::isUsing("Hall/CashierDesk", 0));
    EXPECT_EQ(Common::Account::ins().money, money);
}

TEST_F(ShopTest, AGoToScrollsTheCellsRowIntoViewAndMakesItBlink) {
    enter();
    const Ref<UiBuildList> list = UiBuildList::createAndShowIns();
    list->hint("Vestibule/DisplayBoard_001", 1);
    const UiBuildListItem& board = cell("Vestibule/DisplayBoard_001", 1);
    // The y axis points up, so this is how far the row's top lies below the viewport's top: tops
    // at 300 and 180 would give 120. The cell's parent is the row.
    const float below = list->root->find("sv/Viewport")->worldRect().max.y - board.root->parent()->worldRect().max.y;
    EXPECT_NEAR(below, UiBuildList::HintRowDepth, 1);
    // Read before any frame has run since the hint, so it is the colour at rest.
    const Color before = board.bg->color;
    // This moment falls within the blink, when colour and tilt are both away from rest; by 3.2
    // seconds both must be back exactly. A change to the blink's timing may need other moments
    // here.
    game->wait(1.2);
    EXPECT_NE(board.bg->color, before);
    EXPECT_NE(board.root->rotation().z, 0);
    game->wait(2);
    EXPECT_EQ(board.bg->color, before);
    EXPECT_EQ(board.root->rotation().z, 0);
}

TEST_F(ShopTest, TheFirstOpeningShowsTheListTwiceAndLaterOnesOnce) {
    /// Owned by the analytics for the rest of the process, so that a report at the scene's release finds it.
    class Recorder : public Common::Tracking {
    public:
        // Keeps only the events about the build list, joined as name/value, so other windows do
        // not disturb the counts.
        void ev(std::string_view name, std::string_view key, std::string_view val) override {
            if (key == "UiBuildList") shows.emplace_back(fmt::format("{}/{}", name, val));
        }
        std::vector<std::string> shows;
    };
    enter();
    auto owned = std::make_unique<Recorder>();
    // The reference is taken before ownership moves away. Moving a unique_ptr leaves the object
    // where it is, so the reference stays good after install().
    const Recorder& recorder = *owned;
    Common::Tracking::install(std::move(owned));
    tap("Border/Bottom/btnArticle");
    EXPECT_EQ(recorder.shows, (std::vector<std::string>{"Sim_Ui/Show", "Sim_Ui/Show"}));
    tap("BuildList/btnClose");
    game->run("gone BuildList");
    tap("Border/Bottom/btnArticle");
    // The total since the recorder was installed: two from the first opening and one from this.
    EXPECT_EQ(recorder.shows.size(), 3u);
}
