/*
 * Exercises the bubbles that stand over articles: the display board's power, the offer to clear an
 * obstacle, and the cabinet that leads to the match-three levels. The tests set shared state such
 * as the purse, the power, the level reached and the current task, then show or tap a bubble and
 * read its text, the purse or the level parameters. The HUD's level button is tested next to the
 * cabinet, because the two share the last level but not the task condition.
 */
#include "GameSim/ui/bubbles/ArticleTips.h"

#include "Common/account/Account.h"
#include "Common/scene/SceneChange.h"
#include "GameMt/Ui/enter/UiEnterLevel.h"
#include "GameMt/rules/Param.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/tasks/CfgTask.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/hud/UiBorder.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

TEST_F(TipsTest, TheDisplayBoardsPowerIsRedWhenNearlySpentAndGreenWhenFull) {
    enter();
    Article& board = article("DisplayBoard");
    Ref<UiTipCustomerAttract> tip = UiTipCustomerAttract::createAndShow(board);
    struct Case {
        int current, max;
        const char* shown;
    };
    // Exactly half, 10 of 20, is already red, and 11 is plain. Green starts at the maximum itself,
    // and a value above it is shown as it is, so 25 of 20 is not cut down.
    for (const Case c : {Case{10, 20, "<color=red>10</color>/20"}, Case{11, 20, "11/20"},
                         Case{20, 20, "<color=#00CF00>20</color>/20"}, Case{25, 20, "<color=#00CF00>25</color>/20"}}) {
        CustomerAttract::power = {.current = c.current, .max = c.max};
        tip->refresh();
        EXPECT_EQ(tip->text->text(), c.shown);
    }

    // A second board gets the same bubble, where it stands.
    const Vec3 place = tip->root->position();
    EXPECT_EQ(UiTipCustomerAttract::createAndShow(article("Crate")), tip);
    EXPECT_EQ(tip->root->position(), place);
}

class ObstacleTipTest : public TipsTest {
protected:
    // The article's user data receives a pointer to row, not a copy, which is why row is a member
    // of the fixture and not a local of this function.
    Ref<Article> obstacle() {
        Article& crate = article("Crate");
        row = CfgObstacle::data.begin()->second;
        crate.data.userData[std::string(ArticleUserData::ObstacleCfg)] = static_cast<const CfgObstacle::CfgItem*>(&row);
        return &crate;
    }

    CfgObstacle::CfgItem row;
};

// The offer would end at 5 seconds, but the second call at 3 restarts its time, so it is still up
// at 7 and gone at 8.2. Its entry in the article's user data goes with it.
TEST_F(ObstacleTipTest, ASecondTapKeepsTheOneOfferAndItsFiveSecondsStartAgain) {
    enter();
    Ref<Article> crate = obstacle();
    Ref<UiTipObstacleRemove> offer = UiTipObstacleRemove::createAndShow(crate);
    EXPECT_EQ(offer->costMoney->text(), std::to_string(row.costMoney));
    game->wait(3);
    EXPECT_EQ(UiTipObstacleRemove::createAndShow(crate), offer);
    game->wait(4);
    EXPECT_TRUE(offer && offer->root->isShown());
    game->wait(1.2);
    EXPECT_FALSE(offer);
    EXPECT_FALSE(crate->data.userData.contains(std::string(ArticleUserData::ObstacleRemoveUi)));
}

TEST_F(ObstacleTipTest, ClearingTakesTheExactPriceAndAShortPurseIsToldSo) {
    enter();
    Ref<Article> crate = obstacle();
    Common::Account::ins().money = row.costMoney - 1;
    Ref<UiTipObstacleRemove> offer = UiTipObstacleRemove::createAndShow(crate);
    game->wait(0.3);
    // Counted with the offer already up, so the one extra child after the tap is the message about
    // the missing money.
    const int rootChildren = UiMain::ins().root->childCount();
    game->tap(offer->btnOK->node());
    EXPECT_EQ(Common::Account::ins().money, row.costMoney - 1);
    EXPECT_EQ(UiMain::ins().root->childCount(), rootChildren + 1);
    EXPECT_TRUE(offer && offer->root->isShown());

    // A purse of exactly the price is enough and ends at 0. The offer closes within a tenth of a
    // second, and the obstacle itself is gone after one more second.
    Common::Account::ins().money = row.costMoney;
    game->tap(offer->btnOK->node());
    EXPECT_EQ(Common::Account::ins().money, 0);
    game->wait(0.1);
    EXPECT_FALSE(offer);
    game->wait(1);
    EXPECT_FALSE(crate);
}

TEST_F(TipsTest, TheCabinetOpensLevelsUpToTheLastOneOfferedAndNoFurther) {
    enter();
    UiBubbleMatchThree::show(article("MatchThree"));
    EXPECT_EQ(UiBubbleMatchThree::ins->root->name, "MatchThree");
    UiBubbleMatchThree::levelMax = 180;
    // A known value, so a refused click can be recognised by leaving it alone. An accepted click
    // replaces it with "GameSim".
    GameMt::Param::ins().sceneId = "Home";

    // One past the last level: the click adds one child to the interface and changes neither the
    // level parameters nor the scene.
    Common::Account::ins().progress.linear1.idx = 181;
    const int rootChildren = UiMain::ins().root->childCount();
    UiBubbleMatchThree::onClick();
    EXPECT_EQ(UiMain::ins().root->childCount(), rootChildren + 1);
    EXPECT_EQ(GameMt::Param::ins().sceneId, "Home");
    EXPECT_NE(Common::SceneChange::id, "Game");

    // The HUD's button keeps to the same last level.
    UiBtnGame::onClick();
    EXPECT_EQ(UiMain::ins().root->childCount(), rootChildren + 2);
    EXPECT_NE(Common::SceneChange::id, "Game");

    Common::Account::ins().progress.linear1.idx = 180;
    UiBubbleMatchThree::onClick();
    EXPECT_EQ(GameMt::Param::ins().id, "180");
    EXPECT_FALSE(GameMt::Param::ins().isAward);
    EXPECT_EQ(GameMt::Param::ins().sceneId, "GameSim");
    // The level is offered in its popup over the restaurant; its start button goes in.
    const Engine::Ref<GameMt::UiEnterLevel> popup = UiMain::ins().root->firstBelow<GameMt::UiEnterLevel>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->root->parent(), UiMain::ins().root);
    EXPECT_NE(Common::SceneChange::id, "Game");

    Common::Account::ins().progress.linear1.idx = 7;
    UiBtnGame::onClick();
    // Level ids are padded to three digits, so 7 becomes "007" and 180 stays "180".
    EXPECT_EQ(GameMt::Param::ins().id, "007");
    EXPECT_TRUE(GameMt::Param::ins().isAward);
}

TEST_F(TipsTest, TheCabinetWaitsForTheMainTaskThatOpensLevelsButTheHudButtonDoesNot) {
    enter();
    UiBubbleMatchThree::show(article("MatchThree"));
    // The task table is static and outlives this test, so it is copied here and put back at the
    // end.
    const std::vector<CfgTask> tasks = CfgTaskMain::data;
    CfgTask opensLevels;
    opensLevels.guide = "MT";
    CfgTaskMain::data = {CfgTask{}, opensLevels};
    // Index 1 is the row whose guide is "MT", so the player is now on the very task that opens the
    // levels.
    Player::ins().task.main = 1;
    GameMt::Param::ins().sceneId = "Home";

    UiBubbleMatchThree::onClick();
    EXPECT_FALSE(UiMain::ins().root->firstBelow<GameMt::UiEnterLevel>());
    EXPECT_EQ(GameMt::Param::ins().sceneId, "Home");

    UiBtnGame::onClick();
    EXPECT_TRUE(UiMain::ins().root->firstBelow<GameMt::UiEnterLevel>());
    EXPECT_EQ(GameMt::Param::ins().sceneId, "GameSim");
    CfgTaskMain::data = tasks;
}
