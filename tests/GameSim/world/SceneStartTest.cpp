#include <gmock/gmock.h>

#include "Common/config/CfgGeneral.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/customers/CustomerFlow.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/litter/Rubbish.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/Init.h"
#include "Ox/data/Unzip.h"
#include "support/GameTest.h"

#include "Engine/scene/Scenes.h"
#include "Engine/tween/Tween.h"

using namespace Engine;
using namespace GameSim;
using testing::HasSubstr;

namespace {

/// Long enough for litter to fall and customers to come, and short of the first autosave.
constexpr double WhileOpen = 8;

class SceneStartTest : public GameTest {
protected:
    void enter(bool opened) {
        Ox::UnzipStreamingToPersistent installed;
        installed.Version = Common::CfgGeneral::ins().resVer;
        installed.Exe();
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
    EXPECT_EQ(readData("user/sim.xml"), "");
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
