#include <gmock/gmock.h>

#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/customers/CustomerFlow.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/UiFollowCtrl.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/ui/bubbles/DeskBubbles.h"
#include "GameSim/ui/bubbles/DiningBubbles.h"
#include "GameSim/world/litter/Rubbish.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/Init.h"
#include "support/GameTest.h"

#include "Engine/scene/Scenes.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Text.h"

using namespace Engine;
using namespace GameSim;
using testing::HasSubstr;

namespace {

/// Long enough for litter to fall and customers to come, and short of the first autosave.
constexpr double WhileOpen = 8;

class SceneStartTest : public GameTest {
protected:
    void enter(bool opened) {
        if (opened) useFixture("restaurant");
        start("GameSim").wait(WhileOpen);
    }
};

} // namespace

TEST_F(SceneStartTest, ARestaurantWhoseFirstTutorialIsNotOverStaysClosed) {
    enter(false);
    EXPECT_TRUE(Init::isInit);
    EXPECT_TRUE(RoleMgr::ins().boss);
    EXPECT_EQ(CustomerFlow::countInside(), 0);
    EXPECT_TRUE(RubbishMgr::data.empty());
    EXPECT_EQ(readData("user/sim_rubbish.xml"), "");
    Scenes::load("Pantry");
    game->wait(0.1);
    // Nothing of the restaurant is saved; only the first guest's introduction, which has no story to tell yet,
    // counts as seen at once.
    EXPECT_THAT(readData("user/sim.xml"), testing::AnyOf("", HasSubstr("<NarrativeCustomerUnlock>")));
    EXPECT_THAT(readData("user/sim.xml"), testing::Not(HasSubstr("<Build>")));
}

TEST_F(SceneStartTest, AnOpenRestaurantSavesOnLeavingAndStartsAgainWhole) {
    enter(true);
    EXPECT_GT(CustomerFlow::countInside(), 0);
    EXPECT_FALSE(RubbishMgr::data.empty());
    EXPECT_THAT(readData("user/sim_rubbish.xml"), HasSubstr("<Item"));
    EXPECT_EQ(DiningTableMgr::data.size(), 1u);

    const size_t litter = RubbishMgr::data.size();
    // Served since the last autosave.
    Player::ins().count(&Player::Record::receivingCustomer);
    Scenes::load("Pantry");
    game->wait(0.1);
    EXPECT_THAT(readData("user/sim.xml"), HasSubstr(R"(ReceivingCustomer="1")"));
    EXPECT_TRUE(RoleMgr::ins().all.empty());
    EXPECT_TRUE(DiningTableMgr::data.empty());
    EXPECT_TRUE(RubbishMgr::data.empty());
    EXPECT_EQ(Tweens::liveCount(), 0);

    Scenes::load("GameSim");
    game->wait(0.1);
    EXPECT_EQ(DiningTableMgr::data.size(), 1u);
    EXPECT_EQ(RoleMgr::ins().all.front(), RoleMgr::ins().boss);
    EXPECT_EQ(RubbishMgr::data.size(), litter);
}

TEST_F(SceneStartTest, TheHudAndTheFurnituresBubblesStandUntilTheRestaurantIsLeft) {
    useFixture("restaurant");
    // Straight into the restaurant: its start brings the texts that the HUD is built with.
    start("GameSim").wait(0.5);
    EXPECT_EQ(game->find("Border/Bottom/btnMenu/Label")->get<Text>()->text(), "菜单");
    EXPECT_GE(StoreGradeUpdater::grade, 1);
    const NodeRef bubbles = UiMain::ins().bubble;
    EXPECT_TRUE(bubbles->tryFind(SignSys::BubbleName));
    // The development table offers the merge board only in a build that has one.
    EXPECT_EQ(static_cast<bool>(bubbles->tryFind("FoodDevelop")), Scenes::exists("GameMerge"));
    ASSERT_TRUE(UiBubbleMatchThree::ins);
    EXPECT_EQ(UiBubbleMatchThree::ins->root->parent(), bubbles);
    ASSERT_TRUE(UiTipCustomerAttract::ins);

    // Every frame puts a follower over its role.
    const NodeRef follower = Node::create("Follower", bubbles);
    UiFollowCtrl::data()[follower] = RoleMgr::ins().boss;
    game->wait(0.1);
    const Vec3 before = follower->position();
    RoleMgr::ins().boss->presentation.root->setPosition(RoleMgr::ins().boss->position() + Vec3(200, 0, 0));
    game->wait(0.1);
    EXPECT_NE(follower->position(), before);

    Scenes::load("Pantry");
    game->wait(0.1);
    EXPECT_FALSE(UiMain::ins().root);
    EXPECT_FALSE(UiTipCustomerAttract::ins);
    EXPECT_TRUE(UiFollowCtrl::data().empty());
    EXPECT_TRUE(UiDiningCallPool::ins().data.empty());
}
