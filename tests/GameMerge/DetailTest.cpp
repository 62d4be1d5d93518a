/*
 * Drives the item detail panel and its popups through real taps on a running game. A test empties
 * the board, puts known items on it, selects one and then reads the panel, the account and the
 * saved files. Most checks follow a purchase or sale to its end, so the order of taps, dialogs and
 * waits matters. The price and countdown helpers are tested on their own, without a board.
 */
#include <gmock/gmock.h>

#include "Common/account/Account.h"
#include "GameMerge/MergeUiTest.h"
#include "GameMerge/board/EntityStringHelper.h"
#include "GameMerge/detail/UiEntityDetail.h"
#include "GameMerge/detail/UiEntityInfo.h"
#include "GameMerge/detail/UiEntityLink.h"
#include "GameMerge/touch/SpiderWeb.h"
#include "GameMerge/ui/UiMain.h"
#include "Ox/text/StringTable.h"

using namespace GameMerge;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using MergeDetailTest = MergeUiTest;

// Fetched anew on each call, so no test keeps a reference to the panel while the mode is left and
// entered again.
UiEntityDetail& panel() { return UiMain::ins().entityDetail; }

// The path has to lead to an existing node with a Text, as the result is followed without a check.
std::string textOf(Play::Driver& game, std::string_view path) { return game.find(path)->get<Engine::Text>()->text(); }

} // namespace

TEST(MergeDetailCd, ASkipCostsAGemForEveryTenMinutesBegun) {
    // The price is the time left divided by 600 s and rounded up: 601 s has begun a second block,
    // 600 s is exactly one, and 30 s still costs a whole gem.
    EXPECT_EQ(UiEntityDetailCd::costOf(601), 2);
    EXPECT_EQ(UiEntityDetailCd::costOf(600), 1);
    EXPECT_EQ(UiEntityDetailCd::costOf(30), 1);
    EXPECT_EQ(UiEntityDetailCd::countdownText(601), "00:10:01");
    // 90061 s is 25 * 3600 + 61, and the hours are not wrapped at 24.
    EXPECT_EQ(UiEntityDetailCd::countdownText(90061), "25:01:01") << "a day and more reads as hours";
}

TEST_F(MergeDetailTest, ALockedEmitterIsFreedForGemsAndComesBackFull) {
    enterEmpty();
    const EntityPtr emitter = put("001_001", 3, 3);
    tapTwice({3, 3});
    tapCell({3, 3});
    ASSERT_FALSE(emitter->emit->enabled) << "two charges spent";
    emitter->emit->cdDuration = 1200;
    // 1200 - 598 leaves 602 s, two above a single ten-minute block. The price therefore stays at 2
    // gems as long as the test's own taps and waits take less than two seconds.
    emitter->emit->cdTime = Engine::DateTime::now().plusSeconds(-598);
    game->tap(center({3, 3}));
    EXPECT_TRUE(panel().cd.root->isActive());
    EXPECT_EQ(panel().cd.cost->text(), "2") << "601 s left";

    // One gem against a price of two: the dialog opens and the lock stays.
    Common::Account::ins().money3 = 1;
    game->tap(panel().cd.root->find("btnSkip"));
    game->wait(0.5);
    EXPECT_EQ(textOf(*game, "Dialog/Text"), Ox::StringTable::get("Money3NotEnough", {{"count", 1}}));
    EXPECT_FALSE(emitter->emit->enabled);
    game->tap(game->find("Dialog/btnClose"));

    Common::Account::ins().money3 = 5;
    game->tap(panel().cd.root->find("btnSkip"));
    // 5 - 2 = 3. Paying fills both charges as well as ending the lock, and the ring on the item
    // goes with it.
    EXPECT_EQ(Common::Account::ins().money3, 3);
    EXPECT_TRUE(emitter->emit->enabled);
    EXPECT_EQ(emitter->emit->count.current, 2);
    EXPECT_FALSE(panel().cd.root->isActive());
    EXPECT_FALSE(emitter->presentation.cd);
    tapCell({3, 3});
    EXPECT_EQ(emitter->emit->count.current, 1) << "it produces again";
}

TEST_F(MergeDetailTest, NameAndDescriptionTakeTheButtonsColumnOnlyWhileItIsFree) {
    enterEmpty();
    put("001_001", 3, 3);
    put("201_003", 2, 2);
    const auto width = [](const Engine::Ref<Engine::Text>& text) { return text->node()->worldRect().size().x; };

    tapCell({3, 3});
    ASSERT_FALSE(panel().btnSell->node()->isShown()) << "an emitter is not for sale";
    // Measured while the emitter is selected and no sell button shows, as the full width to
    // compare with later.
    const float nameAlone = width(panel().name), descriptionAlone = width(panel().description);

    tapCell({2, 2});
    ASSERT_TRUE(panel().btnSell->node()->isShown());
    const Engine::Rect sell = panel().btnSell->node()->worldRect();
    EXPECT_FALSE(panel().name->node()->worldRect().overlaps(sell));
    EXPECT_FALSE(panel().description->node()->worldRect().overlaps(sell));
    EXPECT_LT(width(panel().name), nameAlone);
    EXPECT_LT(width(panel().description), descriptionAlone);

    tapCell({3, 3});
    // Selecting the emitter again must give back exactly the first width, so the narrowing may not
    // add up from one selection to the next.
    EXPECT_EQ(width(panel().name), nameAlone) << "the room comes back once the button goes";
}

TEST_F(MergeDetailTest, ASaleAsksFirstThenPaysTheShownPrice) {
    enterEmpty();
    put("201_003", 2, 2);
    // The grade's tab and the sell button reach past the placeholder's edge: nothing but the placeholder shows.
    const auto onlyPlaceholder = [] {
        return panel().initial->isShown() && !panel().grade->node()->isShown() && !panel().btnSell->node()->isShown();
    };
    // Nothing has been selected yet; the same state has to return once the item is sold.
    EXPECT_TRUE(onlyPlaceholder());
    tapCell({2, 2});
    EXPECT_FALSE(panel().initial->isShown());
    EXPECT_TRUE(panel().grade->node()->isShown());
    EXPECT_EQ(panel().price->text(), "4");
    game->tap(panel().btnSell->node());
    // The sell button only opens the question; the sale itself follows on btnOK.
    EXPECT_EQ(textOf(*game, "Dialog/Text"), "确定卖掉吗？");
    game->tap(game->find("Dialog/btnOK"));
    EXPECT_EQ(at(2, 2), nullptr);
    // 500 at the start plus the price of 4. Account and both saved files are checked before any
    // wait, so the sale must not depend on the coin's flight.
    EXPECT_EQ(Common::Account::ins().money, 504);
    EXPECT_THAT(readData("user/account.xml"), HasSubstr("504"));
    EXPECT_THAT(readData("user/merge_map.xml"), testing::Not(HasSubstr("201_003")));
    EXPECT_TRUE(onlyPlaceholder());
    // The counter on screen trails the account until the coin arrives.
    game->wait(3);
    EXPECT_EQ(UiMain::ins().money.val->text(), "504") << "once the coin lands";
}

TEST_F(MergeDetailTest, AFreedItemCountsAtOnceAndStaysFreeAfterARestart) {
    enterEmpty();
    SpiderWeb::add(put("201_002", 1, 1));
    tapCell({1, 1});
    // For a webbed item the unlock button takes the place of the sell button, and the description
    // gives way to the text about the web.
    EXPECT_TRUE(panel().btnUnlock->node()->isShown());
    EXPECT_FALSE(panel().btnSell->node()->isActive());
    EXPECT_EQ(panel().description->text(), Ox::StringTable::get("GameMerge_SpiderWebCover"));

    Common::Account::ins().money3 = 60;
    game->tap(panel().btnUnlock->node());
    // Freeing the item costs 50 of the 60 gems.
    EXPECT_EQ(Common::Account::ins().money3, 10);
    EXPECT_FALSE(at(1, 1)->isWebbed());
    // The test asks for no recount, so unlocking has to refresh the goals by itself.
    EXPECT_TRUE(UiMain::ins().goal.goalItems.front()->btnComplete->node()->isActive()) << "goal 0 asks for it";
    EXPECT_TRUE(at(1, 1)->presentation.root->tryFind("CompleteFlag"));
    EXPECT_THAT(textOf(*game, "TextTip/Text"), HasSubstr(EntityStringHelper::getName("201_002")));
    // Entering again reads the board from its save, which shows that the removed web was stored.
    leave();
    enter();
    EXPECT_FALSE(at(1, 1)->isWebbed());
}

TEST_F(MergeDetailTest, TheMergeLineShowsEveryLevelAndTheFirstEmitterOfEach) {
    enterEmpty();
    put("201_002", 0, 0);
    tapCell({0, 0});
    game->tap(game->find("EntityDetail/btn"));
    const Engine::Ref<UiEntityLink> link = game->find("EntityLink")->get<UiEntityLink>();
    // Index 0 is the template, so an item's level is its index here: levels[2] is the selected
    // 201_002.
    const std::vector<Engine::NodeRef> levels = link->mergePath->children();
    ASSERT_EQ(levels.size(), 4u) << "the template and three levels";
    EXPECT_EQ(levels[2]->get<Engine::Image>("bg")->color, UiEntityLink::Current);
    EXPECT_EQ(levels[1]->get<Engine::Image>("bg")->color, Engine::White);
    EXPECT_TRUE(levels[2]->tryFind("Arrow"));
    EXPECT_FALSE(levels[3]->tryFind("Arrow")) << "nothing after the top";
    std::vector<std::string> sources;
    for (const Engine::NodeRef& entry : link->from->children())
        if (entry->isActive()) sources.push_back(entry->get<Engine::Image>("Icon")->sprite->name);
    EXPECT_EQ(sources.size(), 2u) << "001_001 for the first level, 004_001 for the second";
}

TEST_F(MergeDetailTest, TheInfoPopupIsTallWithItsOutputsOnlyForAnEmitter) {
    enterEmpty();
    const Engine::Ref<UiEntityInfo> plain = UiEntityInfo::create(UiMain::ins().root);
    plain->show("201_001");
    EXPECT_EQ(plain->frame->size().y, UiEntityInfo::PlainHeight);
    EXPECT_FALSE(plain->output->isActive());
    // A second popup of its own, so the tall frame cannot be left over from the plain item.
    const Engine::Ref<UiEntityInfo> emitter = UiEntityInfo::create(UiMain::ins().root);
    emitter->show("004_001");
    EXPECT_EQ(emitter->frame->size().y, UiEntityInfo::EmitterHeight);
    EXPECT_TRUE(emitter->output->isActive());
    EXPECT_EQ(emitter->output->childCount(), 3) << "the template and one icon for each output";
}
