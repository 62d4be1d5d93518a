/*
 * Checks the life of a piece of litter: falling, being tapped, paying out, and being saved and
 * loaded again. All of it works on the shared list RubbishMgr::data, which the tests fill through
 * lay, through a file or through RubbishSys::update. The results are read from that list, from the
 * account and records, and from the XML files written on the way.
 */
#include <gmock/gmock.h>

#include "Common/account/Account.h"
#include "Engine/Components.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/litter/Rubbish.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/Components.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameSim;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The world's layers and the restaurant's litter, with no hall to fall in: new litter lands at the origin.
class LitterTest : public EngineTest {
protected:
    LitterTest() {
        registerEngineComponents();
        Ox::registerOxComponents();
        WorldNode::ins().root = Node::create("World");
        // One floor layer is enough, since litter is hung under the first one.
        WorldNode::ins().floor = {Node::create("1", WorldNode::ins().root)};
        UiMain::ins().bubble = Node::create("Bubble");
        Prefab::ins().init();
    }

    // The list is static and would carry its pieces into the next test.
    ~LitterTest() override { RubbishMgr::data.clear(); }

    static Ref<Rubbish> lay(Vec2 pos) {
        const Ref<Rubbish> rubbish = Rubbish::create();
        rubbish->root->setPosition(Vec3(pos, 0));
        RubbishMgr::data.push_back(rubbish);
        return rubbish;
    }
};

} // namespace

TEST_F(LitterTest, ATapCollectsTheNewestPieceWithinReach) {
    struct Case {
        Vec2 tap;
        bool collects;
    };
    // The reach is a circle with its edge left out: 59 collects and 60 does not. The tap at (43,
    // 43) is under 60 on each axis but about 60.8 away, so a square test would wrongly accept it.
    for (const Case& c : {Case{{59, 0}, true}, Case{{0, -59}, true}, Case{{60, 0}, false}, Case{{43, 43}, false}}) {
        RubbishMgr::data.clear();
        lay(Vec2(0));
        EXPECT_EQ(RubbishClick::exe(c.tap), c.collects) << c.tap.x << ", " << c.tap.y;
        EXPECT_EQ(RubbishMgr::data.empty(), c.collects);
    }

    RubbishMgr::data.clear();
    const Ref<Rubbish> older = lay({0, 0});
    lay({30, 0});
    // The tap is 15 away from both pieces, so distance can't decide and the one laid last goes.
    EXPECT_TRUE(RubbishClick::exe({15, 0}));
    ASSERT_EQ(RubbishMgr::data.size(), 1u);
    EXPECT_EQ(RubbishMgr::data.front(), older);

    // Its own button over it, which stands where it lies.
    const NodeRef tip = older->tip->root;
    EXPECT_EQ(Vec2(tip->position()), Vec2(0));
    older->tip->btn->click();
    EXPECT_TRUE(RubbishMgr::data.empty());
    EXPECT_TRUE(tip->isDestroyed());
}

TEST_F(LitterTest, CollectingCountsPaysAndRewritesTheSave) {
    const int before = Common::Account::ins().money;
    // The fractions show that saving cuts towards zero: -250.7 is written as -250, where rounding
    // would give -251.
    const Ref<Rubbish> swept = lay({-250.7f, 125.2f});
    lay({100, 350});
    RubbishRecovery::save();
    EXPECT_THAT(readData("user/sim_rubbish.xml"), HasSubstr(R"(<Item PosX="-250" PosY="125" />)"));

    // No save is called after this, so the handler itself must rewrite the file without the swept
    // piece.
    RubbishHandler::exe(swept);
    const std::string saved = readData("user/sim_rubbish.xml");
    EXPECT_THAT(saved, Not(HasSubstr("-250")));
    EXPECT_THAT(saved, HasSubstr(R"(<Item PosX="100" PosY="350" />)"));
    EXPECT_EQ(Player::ins().recordTotal.rubbish, 1);
    EXPECT_EQ(Player::ins().record.rubbish, 1);
    // The reward is not a fixed sum, so only its range of 1 to 9 is checked.
    EXPECT_GE(Common::Account::ins().money - before, 1);
    EXPECT_LE(Common::Account::ins().money - before, 9);
    EXPECT_THAT(readData("user/account.xml"),
                HasSubstr(fmt::format("<Money>{}</Money>", Common::Account::ins().money)));
}

TEST_F(LitterTest, LitterComesBackInItsPlacesAndABadEntryIsLeftOut) {
    // Of the four entries, the second has a PosX that is no number and the third has none at all.
    // Both are skipped, and the other two keep their order.
    writeData("user/sim_rubbish.xml", R"(<Root><Item PosX="-250" PosY="125"/><Item PosX="left" PosY="3"/>)"
                                      R"(<Item PosY="7"/><Item PosX="100" PosY="350"/></Root>)");
    RubbishRecovery::load();
    ASSERT_EQ(RubbishMgr::data.size(), 2u);
    EXPECT_EQ(RubbishMgr::data[0]->root->position(), Vec3(-250, 125, 0));
    EXPECT_EQ(RubbishMgr::data[1]->root->position(), Vec3(100, 350, 0));
    EXPECT_EQ(RubbishMgr::data[1]->root->parent(), WorldNode::ins().floor.front());

    RubbishMgr::data.clear();
    // A file that can't be parsed gives no litter and one error, and its text is kept under a
    // second name.
    writeData("user/sim_rubbish.xml", "<Root><Item");
    RubbishRecovery::load();
    EXPECT_TRUE(RubbishMgr::data.empty());
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_THAT(readData("user/sim_rubbish.xml.unreadable"), HasSubstr("<Root>"));
}

TEST_F(LitterTest, NoPieceFallsAtTheCapButTheDelayIsDrawnAllTheSame) {
    RubbishSys::max = 2;
    // A counter at 0 makes the next update drop a piece and draw a new delay, from the interval's
    // first value up to but not including its second.
    RubbishSys::counter = 0;
    RubbishSys::update();
    ASSERT_EQ(RubbishMgr::data.size(), 1u);
    EXPECT_GE(RubbishSys::counter, RubbishSys::interval.first);
    EXPECT_LT(RubbishSys::counter, RubbishSys::interval.second);
    EXPECT_THAT(readData("user/sim_rubbish.xml"), HasSubstr("<Item"));

    // This second piece reaches the cap of 2, so the update below may add nothing but must still
    // move the counter away from 0.
    lay({300, 300});
    RubbishSys::counter = 0;
    RubbishSys::update();
    EXPECT_EQ(RubbishMgr::data.size(), 2u);
    EXPECT_GE(RubbishSys::counter, RubbishSys::interval.first);
}
