/*
 * Follows the tutorials that lead the player from button to button. ClickUiFlow takes a list of
 * node paths, shields the interface, lights the button at the current path and moves on when it is
 * pressed, and calls back after the last one. The guides add their own conditions and dialogue
 * lines in front of such a flow. Progress is read from the flow's idx, the overlays still
 * standing, and the tutorials recorded on the player.
 */
#include <gtest/gtest.h>

#include "Common/account/Account.h"
#include "Common/config/CfgGeneral.h"
#include "GameSim/management/guide/Guides.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/UiTouch.h"
#include "GameSim/ui/guide/ClickUiFlow.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "Ox/data/Unzip.h"
#include "support/GameTest.h"

#include "Engine/tween/Tween.h"
#include "Engine/ui/Button.h"

using namespace Engine;
using namespace GameSim;

namespace {

/// An open restaurant with a button of the test's own on its interface root.
class ClickUiFlowTest : public GameTest {
protected:
    void SetUp() override {
        Ox::UnzipStreamingToPersistent installed;
        installed.Version = Common::CfgGeneral::ins().resVer;
        installed.Exe();
        useFixture("restaurant");
        start("GameSim").wait(0.2);
        // Placed directly below the interface root, so the path "Probe" is enough for the flow to
        // find it.
        probe = Node::create("Probe", UiMain::ins().root);
        probe->setSize({160, 120});
        probe->add<Button>()->onClick.add([this] { ++pressed; });
    }

    void exe(std::vector<std::string> paths) {
        ClickUiFlow::ins().exe(std::move(paths), [this] { ++completed; });
    }

    static bool overlaysStand() { return !UiMain::ins().root->allBelow<Common::UiShielding>(true).empty(); }

    NodeRef probe;
    int pressed = 0;
    int completed = 0;
};

} // namespace

TEST_F(ClickUiFlowTest, TheTargetOpensOnceLitAndItsPressBothActsAndAdvances) {
    exe({"Probe"});
    game->wait(0.5);
    // Lit, but not yet open: the shield takes the tap.
    EXPECT_FALSE(game->canTap(probe));
    // A tap beside the target while the shield is closed neither presses the button nor advances
    // the flow. The target opens by about 1.1 seconds.
    game->tap(Vec2(20, 20));
    game->wait(0.6);
    ASSERT_TRUE(game->canTap(probe));
    EXPECT_EQ(pressed, 0);
    game->tap(probe);
    game->frame();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(overlaysStand());
    // The flow's listener went with its step.
    game->tap(probe);
    EXPECT_EQ(completed, 1);
}

TEST_F(ClickUiFlowTest, ATargetThatNeverRestsIsLitWhereItIsAfterTheLastCheck) {
    // The button keeps moving during the whole test, so the flow never finds it at rest. It is
    // still closed at 5.5 seconds and has been lit and opened by 6.4.
    moveXTo(probe, 100, 100).ease(Ease::Linear);
    exe({"Probe"});
    game->wait(5.5);
    EXPECT_FALSE(game->canTap(probe));
    game->wait(0.9);
    ASSERT_TRUE(game->canTap(probe));
    game->tap(probe);
    EXPECT_EQ(completed, 1);
}

TEST_F(ClickUiFlowTest, APathWithNoButtonEndsTheFlowAndTakesTheOverlaysAway) {
    // The first list fails on its only step. The second fails after a good one, so the probe has
    // to be pressed to get there. Either way the flow counts as completed and leaves no shield
    // behind.
    for (const std::vector<std::string>& paths :
         {std::vector<std::string>{"NoSuchPanel/btnOK"}, std::vector<std::string>{"Probe", "ClickAnim"}}) {
        completed = 0;
        exe(paths);
        game->wait(1);
        if (paths.size() > 1) game->tap(probe);
        game->frame();
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(overlaysStand());
        EXPECT_TRUE(game->canTap(probe));
    }
}

// The call reports whether the tutorial started. Starting it already records "Lottery" on the
// player, so the next call is refused even though the flow was not finished.
TEST_F(ClickUiFlowTest, TheLotteryTutorialRunsOnceAndOnlyOnceItsTaskIsPassed) {
    EXPECT_FALSE(GuideLottery::exe());
    Player::ins().task.main = 1000;
    EXPECT_TRUE(GuideLottery::exe());
    EXPECT_TRUE(Player::ins().guide.contains("Lottery"));
    EXPECT_FALSE(GuideLottery::exe());
}

TEST_F(ClickUiFlowTest, AFirstVisitThatIsOverOpensTheRestaurantAtOnce) {
    // Has to be set before exe, because the callback comes within that call when the first visit
    // is already over.
    GuideFirst::onComplete = [this] { ++completed; };
    GuideFirst::exe();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(overlaysStand());
}

TEST_F(ClickUiFlowTest, TheMatchThreeTutorialLeadsFromTheStallsBubbleIntoTheLevelsPopup) {
    GuideMt::exe();
    // Two dialogue lines come before the flow, and each needs its own click before the overlays
    // can appear.
    for (int line = 0; line < 2; ++line) {
        game->wait(0.5);
        ASSERT_TRUE(NarrateExe::uiDialogue);
        NarrateExe::uiDialogue->onClick();
    }
    game->wait(3);
    ASSERT_TRUE(overlaysStand());
    EXPECT_EQ(ClickUiFlow::ins().idx, 0);
    game->tap(game->find("Bubble/MatchThree/Frame"));
    game->wait(2);
    EXPECT_EQ(ClickUiFlow::ins().idx, 1);
    EXPECT_TRUE(game->canTap(game->find("EnterLevel/btnEnter")));
    // The second step is still waiting for its press, and until then the tutorial is not recorded
    // as done.
    EXPECT_FALSE(Player::ins().guide.contains("Mt"));
}

TEST_F(ClickUiFlowTest, TheMenuTutorialLeadsToTheFourthDishAndEndsOnItsDevelopButton) {
    // As the menu's task leaves a player: the menu open, and enough for a dish or two.
    Player::ins().task.main = 1000;
    Common::Account::ins().money = 100000;
    Common::Account::ins().money4 = 1000;
    // Unlike the lottery tutorial, this one can run again, and the second pass has to find the
    // restaurant as the first did. That is why the food list is closed at the end if it is still
    // open.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        GuideMenu::exe();
        game->wait(1.5);
        ASSERT_TRUE(NarrateExe::uiDialogue);
        NarrateExe::uiDialogue->onClick();
        for (const char* path : {"Border/Bottom/btnMenu", "FoodList/sv/Viewport/Content/Item3"}) {
            game->wait(2);
            game->tap(game->find(path));
        }
        game->wait(2);
        ASSERT_TRUE(overlaysStand());
        // The steps count from 0, so 2 is the third one, the button in the dish's details.
        // Pressing it takes the overlays away.
        EXPECT_EQ(ClickUiFlow::ins().idx, 2);
        game->tap(game->find("FoodDetail/btnOK"));
        game->wait(0.1);
        EXPECT_FALSE(overlaysStand());
        if (const NodeRef list = game->tryFind("FoodList/btnClose")) game->tap(list);
        game->wait(0.5);
    }
}

/// A new player's restaurant, in its first story.
class FirstVisitTest : public GameTest {};

TEST_F(FirstVisitTest, TheOwnerIsNotTakenForStaffWhileTheFirstVisitIsUnderWay) {
    Ox::UnzipStreamingToPersistent installed;
    installed.Version = Common::CfgGeneral::ins().resVer;
    installed.Exe();
    // No fixture is chosen here, which is what makes this a new player whose first story is
    // running.
    start("GameSim").wait(1);
    Role& boss = *RoleMgr::ins().boss;
    EXPECT_EQ(boss.data.ai.type, AiType::None);
    RoleClick& click = UiTouch::ins->roleClick;
    // The point lies 50 units above the owner's position, so the tap is aimed at the figure and is
    // still refused, with nobody selected.
    EXPECT_FALSE(click.select(Vec2(boss.position()) + Vec2(0, 50)));
    EXPECT_FALSE(click.roleSel);
}
