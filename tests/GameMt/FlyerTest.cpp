#include <gmock/gmock.h>

#include "GameMt/MtTest.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/special/FlyerSys.h"
#include "GameMt/rules/special/GunTargetAllot.h"
#include "GameMt/view/FlyerViews.h"
#include "GameMt/view/HitViews.h"

using namespace GameMt;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The board, the goals, the queues and the hooks live for the process: each test starts them afresh and leaves
/// them so.
class FlyerTest : public MtTest {
protected:
    FlyerTest() { restart(); }
    ~FlyerTest() override { fresh(); }

    static void fresh() {
        Map::ins().clear();
        PlayerMgr::ins().local = {};
        HitViews::ins() = {};
        FlyerViews::ins() = {};
        MgrBomb::ins().data.clear();
        MgrGun::ins().data.clear();
        MgrRainbow::ins().data.clear();
        FlyerSys::onComplete = nullptr;
        FlyerSys::guns.clear();
        FlyerSys::counter = 0;
        GunTargetAllot::reset();
        EliminateFlow::Systems::ins() = {};
    }

    /// An empty board whose flights land at once, noting their targets.
    void restart() {
        fresh();
        Map::ins().init();
        targets.clear();
        FlyerViews::ins().move = [this](Entity&, Entity& target, const Engine::Action& arrived) {
            targets.push_back(target.cell->coord);
            arrived();
        };
    }

    static Cell& at(int x, int y) { return *MapHelper::getCell(x, y); }

    /// Queues the flyers at the cells, in that order.
    static void queue(std::initializer_list<Coord> cells) {
        for (Coord c : cells) MgrGun::ins().add(*at(c.x, c.y).entity);
    }

    /// Runs one flyer step to its end and says how often it completed.
    static int step() {
        int completed = 0;
        FlyerSys::onComplete = [&] { ++completed; };
        FlyerSys::update();
        runFor(1.0);
        return completed;
    }

    std::vector<Coord> targets;
};

TEST_F(FlyerTest, FlyersTakeTheGoalsPiecesFirstEachAsOftenAsItsHitPoints) {
    // Two red goal pieces of one hit point: the third flyer goes to some other piece.
    const auto play = [this](int seed) {
        restart();
        lay("G.G.G\n"
            ".....\n"
            "2341.\n"
            "1.5.3");
        PlayerMgr::ins().local.passTarget.collection = {{"Base_2", 0}, {"Base_1", 2}};
        queue({{0, 3}, {2, 3}, {4, 3}});
        RndLogic::ins().init(seed);
        EXPECT_EQ(step(), 1);
        return targets;
    };
    for (const int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        const std::vector<Coord> first = play(seed);
        ASSERT_EQ(first.size(), 3u);
        EXPECT_THAT((std::vector<Coord>{first[0], first[1]}), UnorderedElementsAre(Coord{3, 1}, Coord{0, 0}));
        EXPECT_THAT((std::vector<Coord>{{3, 1}, {0, 0}}), testing::Not(testing::Contains(first[2])));
        EXPECT_EQ(PlayerMgr::ins().local.passTarget.collection.at("Base_1"), 0);
        // One seed gives one game.
        EXPECT_EQ(play(seed), first);
    }

    restart();
    // A goal box of two hit points draws two of three flyers, and is broken by them.
    lay("G.G.G\n"
        ".....\n"
        "..2..");
    Entity& box = *EntityCache::ins().get("Box_002");
    EntityCellRelation::bind(box, at(0, 0));
    PlayerMgr::ins().local.passTarget.collection = {{"Box_002", 1}};
    queue({{0, 2}, {2, 2}, {4, 2}});
    RndLogic::ins().init(9);
    EXPECT_EQ(step(), 1);
    EXPECT_THAT(targets, ElementsAre(Coord{0, 0}, Coord{0, 0}, Coord{2, 0}));
    EXPECT_TRUE(box.life.isDead());
}

TEST_F(FlyerTest, ATakeOffWakesANeighbouringFlyerAndSetsABombOffRatherThanHittingIt) {
    lay("1...4\n"
        "GGH2.\n"
        ".....");
    Entity& second = *at(1, 1).entity;
    Entity& bomb = *at(2, 1).entity;
    std::vector<Engine::Action> flights;
    FlyerViews::ins().move = [&](Entity&, Entity& target, const Engine::Action& arrived) {
        targets.push_back(target.cell->coord);
        flights.push_back(arrived);
    };
    queue({{0, 1}});
    int completed = 0;
    FlyerSys::onComplete = [&] { ++completed; };
    FlyerSys::update();
    runFor(1.0);

    // The woken flyer took off too; neither bomb nor flyer was hurt by the take-offs.
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(FlyerSys::counter, 2);
    EXPECT_THAT(MgrBomb::ins().data, ElementsAre(&bomb));
    EXPECT_TRUE(bomb.life.isAlive());
    EXPECT_TRUE(FlyerSys::hasBomb);
    EXPECT_EQ(second.cell, nullptr);
    // The take-offs broke the pieces around them; the step waits for both landings.
    EXPECT_EQ(at(0, 2).entity, nullptr);
    flights[0]();
    EXPECT_EQ(completed, 0);
    flights[1]();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(FlyerSys::guns.empty());
    EXPECT_TRUE(GunTargetAllot::refCount.empty());
}

TEST_F(FlyerTest, AFlyerLiftedOffItsCellTakesOffThereAndLetsGoOfIt) {
    // A two-flyer swap empties the flyers' cells and leaves them only the link, to take off from.
    lay("1..\n"
        "G..\n"
        "...");
    Entity& gun = *at(0, 1).entity;
    at(0, 1).entity = nullptr;
    MgrGun::ins().add(gun);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(at(0, 2).entity, nullptr);
    EXPECT_EQ(gun.cell, nullptr);
    EXPECT_TRUE(gun.life.isDead());
}

TEST_F(FlyerTest, ACarriedBombIsQueuedAtTheTargetOrWhereTheFlyerStoodWithoutOne) {
    struct Case {
        std::string grid;
        Coord blast;
    };
    const std::vector<Case> cases = {
        {"G..\n"
         "...\n"
         "..3",
         {2, 0}},
        {"G..\n"
         "...\n"
         "...",
         {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        lay(c.grid);
        Entity& gun = *at(0, 2).entity;
        Entity& area = *EntityCache::ins().get("BombArea");
        gun.skill.carried = &area;
        queue({{0, 2}});
        EXPECT_EQ(step(), 1);
        EXPECT_TRUE(FlyerSys::hasBomb);
        ASSERT_THAT(MgrBomb::ins().data, ElementsAre(&area));
        EXPECT_EQ(area.cell, &at(c.blast.x, c.blast.y));
        EXPECT_TRUE(gun.life.isDead());
        restart();
    }
}

TEST_F(FlyerTest, TheRoundFiresTheBombsAgainAfterAFlyerSetOneOff) {
    lay("GH.\n"
        "...\n"
        "..3");
    FlyerSys::init();
    std::vector<int> bombSteps;
    EliminateFlow::Systems::ins().bomb = [&](const Engine::Action& done) {
        bombSteps.push_back(static_cast<int>(MgrBomb::ins().data.size()));
        MgrBomb::ins().data.clear();
        done();
    };
    queue({{0, 2}});
    int completed = 0;
    EliminateFlow::init();
    EliminateFlow::onComplete = [&] { ++completed; };
    EliminateFlow::exe();
    runFor(1.0);
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(bombSteps, ElementsAre(0, 1));
}
