/*
 * Plays whole levels to their end and checks what a win pays, what a loss costs and where the
 * panels lead. A test starts a level, lets TheMove decide it, then drives the panels by script,
 * with until waiting for a node and tap pressing it. Results are read from the singletons that the
 * game itself uses: CoinAdd for the coins counted so far, Account for money, stars and stamina,
 * GameRet for the outcome. Stamina and money are set after start and before the move.
 */
#include <gtest/gtest.h>

#include "Common/account/Account.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Canvas.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/settle/StepTransition.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/hint/HintCtrl.h"
#include "GameMt/view/settle/Settle.h"
#include "support/GameTest.h"

using namespace GameMt;

namespace {

/// The test levels: one swap meets the goal with seven moves left, or with none, or spends the only move without
/// meeting it.
constexpr const char* WinLevel = "../level_test/win";
constexpr const char* WinOnTheLastMove = "../level_test/win_last_move";
constexpr const char* LoseLevel = "../level_test/lose";
// The first tile shows that the board is built, and three more seconds let the opening settle
// before the swap of (4, 4) with (4, 3).
constexpr const char* TheMove = "until Board/bg/Tile2\nwait 3\nswap 4 4 4 3\n";
// The banner's 50 and one coin for each of the 7 moves left: 50 + 7 = 57.
constexpr int SevenMovesPay = 57;

class LevelEndsTest : public GameTest {
protected:
    bool passPanelUp() const { return Ui::UiMain::ins().settle.congratsPass.root->isShown(); }
};

struct SkipMoment {
    const char* name;
    const char* level;
    /// Seconds after the skip button appears; negative for no skip.
    double skipAfter;
    /// The banner's 50 and one for each move left.
    int coins;
};

// The skip may come at different stages of the settlement, but the total must be the same as
// without one.
class SettlementTotal : public LevelEndsTest, public testing::WithParamInterface<SkipMoment> {};

} // namespace

TEST_P(SettlementTotal, PaysFiftyAndAMoveLeftEachAndLandingsAfterThePanelAddNothing) {
    start({}, GetParam().level);
    game->run(TheMove);
    game->run("until Settle/Skip 10");
    if (GetParam().skipAfter >= 0) {
        game->wait(GetParam().skipAfter);
        game->run("tap Settle/Skip");
    }
    ASSERT_TRUE(game->waitUntil([this] { return passPanelUp(); }, 40));
    EXPECT_EQ(CoinAdd::ins().count, GetParam().coins);
    // The star is saved as the panel appears, before any tap.
    EXPECT_EQ(Common::Account::ins().money2, 1);
    EXPECT_NE(readData("user/account.xml").find("<Money2>1</Money2>"), std::string::npos);

    // Banner coins still in the air when the bonus ends at once count no more.
    game->wait(4);
    EXPECT_EQ(CoinAdd::ins().count, GetParam().coins);
    EXPECT_EQ(Ui::UiMain::ins().settle.congratsPass.txtCoinAward->text(), std::to_string(GetParam().coins));
}

INSTANTIATE_TEST_SUITE_P(LevelEndsTest, SettlementTotal,
                         testing::Values(SkipMoment{"RunToTheEnd", WinLevel, -1, SevenMovesPay},
                                         SkipMoment{"AtTheBanner", WinLevel, 0.1, SevenMovesPay},
                                         SkipMoment{"AsTheBannerCoinsFly", WinLevel, 0.9, SevenMovesPay},
                                         SkipMoment{"WhileMovesTurnIntoSpecials", WinLevel, 2.2, SevenMovesPay},
                                         SkipMoment{"WhileSpecialsFire", WinLevel, 4, SevenMovesPay},
                                         SkipMoment{"NoMoveLeft", WinOnTheLastMove, -1, Settle::BannerCoins},
                                         SkipMoment{"NoMoveLeftSkipped", WinOnTheLastMove, 0.5, Settle::BannerCoins}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndsTest, ThePassPanelsTapCreditsTheCoinsOnceAndGoesBack) {
    // A restaurant past its first visit, whose start leaves the coins as they are.
    useFixture("restaurant");
    start({}, WinLevel);
    // Read after the start, so the difference is what this level paid.
    const int before = Common::Account::ins().money;
    game->run(TheMove);
    game->run("until Settle/Skip 10\ntap Settle/Skip\nuntil CongratsPass/Click");
    const Engine::Ref<Engine::Button> click = Ui::UiMain::ins().settle.congratsPass.click;
    // The second click follows at once, when the button could still pay again.
    click->click();
    click->click();
    EXPECT_EQ(Common::Account::ins().money, before + SevenMovesPay);
    game->run("scene " + Param::ins().sceneId);
    EXPECT_EQ(Common::Account::ins().money, before + SevenMovesPay);
}

// The rules tell the view of a board that no reshuffle can save; the level's view shows why, and its OK goes back.
TEST_F(LevelEndsTest, ADeadEndShowsItsBoxWhoseOKGoesBack) {
    start({}, LoseLevel);
    game->run("until Board/bg/Tile2");
    ASSERT_TRUE(FlowViews::ins().deadEnd) << "the level's view takes the dead end";
    // Called by hand with the rules' own key, which spares the test a board with no solution.
    FlowViews::ins().deadEnd(Flow::deadEndKey);
    game->run("expect Dialog/Text 找不到重新排列的解，游戏结束\ntap Dialog/btnOK\nscene " + Param::ins().sceneId);
}

struct LeaveCase {
    const char* name;
    int staminaBefore;
    int staminaAfter;
};

class LeavingALostLevel : public LevelEndsTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingALostLevel, CostsOneStaminaAndNeverGoesBelowNone) {
    start({}, LoseLevel);
    // Set once the start is over, so the start has no part in the difference.
    Common::Account::ins().muscle.current = GetParam().staminaBefore;
    game->run(TheMove);
    game->run(
        "until AddSteps/BtnList/btnOK 10\ntap AddSteps/btnClose\nuntil Lose/BtnList/btnExit\n"
        "tap Lose/BtnList/btnExit");
    EXPECT_EQ(Common::Account::ins().muscle.current, GetParam().staminaAfter);
    EXPECT_EQ(GameRet::ins().ret, GameRetType::Lose);
    // The bracket after the number keeps 4 from matching 40 in the saved file.
    const std::string saved = "<Mt_MuscleCurrent>" + std::to_string(GetParam().staminaAfter) + "<";
    EXPECT_NE(readData("user/account.xml").find(saved), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(LevelEndsTest, LeavingALostLevel,
                         testing::Values(LeaveCase{"WithStaminaLeft", 5, 4}, LeaveCase{"WithNone", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndsTest, NineHundredCoinsBuyFiveMovesAndTheLevelGoesOn) {
    start({}, LoseLevel);
    // Exactly the price: the purchase empties the purse, and the only move is already spent, so
    // the counter reads 0 + 5 = 5.
    Common::Account::ins().money = 900;
    game->run(TheMove);
    game->run(
        "until AddSteps/BtnList/btnOK 10\ntap AddSteps/BtnList/btnOK\ngone AddSteps/BtnList/btnOK\n"
        "expect Step/val 5");
    EXPECT_EQ(Common::Account::ins().money, 0);
    EXPECT_EQ(GameRet::ins().ret, GameRetType::None);
    // The offer of a video is still there for the next loss.
    EXPECT_EQ(Flow::ins().addStepsLimit, 1);
}

TEST_F(LevelEndsTest, APanelThatComesWhileBannerCoinsFlyFixesTheTotal) {
    start({}, WinOnTheLastMove);
    game->run(TheMove);
    game->run("until Settle/Skip 10");
    // A bonus with nothing to convert or fire ends as the banner's coins are still on their way.
    game->wait(1);
    // One second in, some coins have yet to land; without this the jump to 50 below would prove
    // nothing.
    ASSERT_LT(CoinAdd::ins().count, Settle::BannerCoins);
    // Step two's follow-up is detached and step three run by hand, so the test alone picks the
    // moment when the panel comes.
    SettleStep2::onComplete = nullptr;
    SettleStep3::exe();
    EXPECT_EQ(CoinAdd::ins().count, Settle::BannerCoins);
    // Time for the late coins to land, which must leave the fixed total alone.
    game->wait(3);
    EXPECT_EQ(CoinAdd::ins().count, Settle::BannerCoins);
    EXPECT_EQ(Ui::UiMain::ins().settle.congratsPass.txtCoinAward->text(), "50");
}

TEST_F(LevelEndsTest, TheOnlyVideoOfALevelLeavesTheNextLossWithoutAWayBackToTheOffer) {
    start({}, LoseLevel);
    game->run(TheMove);
    game->run("until AddSteps/BtnList/btnAdd 10");
    // A tap beside the offer does nothing.
    game->tap(Engine::Vec2(0, -600));
    game->wait(0.5);
    // btnSkip is waited for but not tapped: the card has to close by itself within 8 seconds, and
    // the five moves follow.
    game->run(
        "tap AddSteps/BtnList/btnAdd\nuntil AdStandIn/Card/btnSkip\ngone AdStandIn/Card 8\ngone AddSteps/BtnList\n"
        "expect Step/val 5");
    EXPECT_EQ(Flow::ins().addStepsLimit, 0);

    // Spends the five moves without playing them; judge then finds the level lost again.
    PlayerMgr::ins().local.step.current = 0;
    Flow::ins().judge();
    game->run("until Lose/BtnList/btnExit");
    // With the video used up, the lose panel comes at once and has no close button leading back to
    // the offer.
    EXPECT_FALSE(game->tryFind("Lose/btnClose"));
    EXPECT_FALSE(game->tryFind("AddSteps/BtnList"));
}

TEST_F(LevelEndsTest, ALevelThatPaysNoCoinsStillPaysItsStar) {
    Param::ins().isAward = false;
    start({}, WinLevel);
    game->run(TheMove);
    game->run("until Settle/Skip 10");
    // By now the banner's coins would be in the air, as the skip case at 0.9 s shows, so their
    // absence counts.
    game->wait(1.5);
    EXPECT_FALSE(game->tryFind("Settle/CoinAward"));
    EXPECT_FALSE(game->tryFind("Effect/Coin"));
    ASSERT_TRUE(game->waitUntil([this] { return passPanelUp(); }, 40));
    EXPECT_EQ(CoinAdd::ins().count, 0);
    EXPECT_FALSE(game->tryFind("CongratsPass/CoinAward"));
    EXPECT_FALSE(game->tryFind("CongratsPass/btnAd"));
    EXPECT_EQ(Common::Account::ins().money2, 1);
}

struct RestartCase {
    const char* name;
    int stamina;
    /// Whether the start goes through, releasing the lost level at once.
    bool accepted;
};

// A restart begins the level anew through the EnterLevel panel. A player with 5 stamina keeps 5;
// with 0 the start is refused and the lost level stays.
class RestartingALostLevel : public LevelEndsTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(RestartingALostLevel, TakesNoStaminaAndKeepsTheLevelWhenTheStartIsRefused) {
    start({}, LoseLevel);
    Common::Account::ins().muscle.current = GetParam().stamina;
    game->run(TheMove);
    game->run(
        "until AddSteps/btnClose 10\ntap AddSteps/btnClose\nuntil Lose/BtnList/btnRestart\n"
        "tap Lose/BtnList/btnRestart\nuntil EnterLevel/btnEnter\nwait 0.5\ntap EnterLevel/btnEnter");
    // Checked right after the tap, with no wait between: an accepted start has already emptied the
    // map, a refused one has not touched it.
    EXPECT_EQ(Map::ins().data.empty(), GetParam().accepted);
    EXPECT_EQ(Common::Account::ins().muscle.current, GetParam().stamina);
    if (!GetParam().accepted) {
        game->run("until Dialog/btnOK");
        EXPECT_TRUE(Ui::UiMain::ins().root);
        return;
    }
    // Step reads 1, the level's own single move, so the restarted level begins afresh.
    game->run("until Board/bg/Tile2\nwait 3\nexpect Step/val 1");
    EXPECT_EQ(GameRet::ins().ret, GameRetType::None);
}

INSTANTIATE_TEST_SUITE_P(LevelEndsTest, RestartingALostLevel,
                         testing::Values(RestartCase{"WithStamina", 5, true}, RestartCase{"WithNone", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndsTest, AWinSlidesThePropBarDownAndKeepsTheHintsAway) {
    start({}, WinLevel);
    game->run("until Board/bg/Tile2");
    const Engine::NodeRef bar = Ui::UiMain::ins().prop.root;
    // Taken before the win, as the slide is measured from the bar's resting height.
    const float restY = bar->position().y;
    game->run("wait 3\nswap 4 4 4 3\nuntil Settle/Skip 10");
    EXPECT_FALSE(Ui::UiMain::ins().prop.touch.root->isActive());
    game->wait(2.1);
    EXPECT_FLOAT_EQ(bar->position().y, restY - 300);
    // Well past the idle wait, the settlement shows no hint.
    EXPECT_FALSE(HintCtrl::ins().t.isRunning());
    EXPECT_FALSE(HintCtrl::ins().t2.isRunning());
}

class ThePassPanel : public LevelEndsTest, public testing::WithParamInterface<Engine::Vec2i> {};

TEST_P(ThePassPanel, SendsTheLevelsCountersWhollyOffTheScreen) {
    // The window size has to be set before start, which builds the game from setup.
    setup.game.size = GetParam();
    start({}, WinLevel);
    game->run(TheMove);
    game->run("until CongratsPass/Click 20\nwait 2");
    // Centred on the origin and as large as the canvas, so no overlap means that not even an edge
    // is visible.
    const Engine::Rect screen = Engine::Rect::around({0, 0}, Engine::Screen::canvasSize());
    const Ui::UiMain& ui = Ui::UiMain::ins();
    for (const auto& [name, root] : {std::pair{"moves", ui.step.root}, std::pair{"stars", ui.starRating.root},
                                     std::pair{"coins", ui.settle.coinAward.root}}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(root->worldRect().overlaps(screen));
    }
}

// Width over height: 540/960 is about 0.56, 450/975 about 0.46 and 720/960 is 0.75, so a middling,
// a tall and a wide canvas are tried.
INSTANTIATE_TEST_SUITE_P(WindowShapes, ThePassPanel,
                         testing::Values(Engine::Vec2i(540, 960), Engine::Vec2i(450, 975), Engine::Vec2i(720, 960)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });
