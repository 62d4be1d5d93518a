/*
 * Tests of what feeds a board: emitters that draw new pieces, portals that carry a piece from
 * entry to exit, and belts that shift a row of cells. Each feeder is added to its shared manager
 * before the board is laid, then run either alone or within the fall loop through settle. Alone,
 * an emitter is asked through gen2, gen3 or Emit::exe, and a portal through PortalSys::update. The
 * last test follows the view of a carried piece, which takes time to catch up with the rules.
 */
#include <gmock/gmock.h>

#include "Engine/scene/Node.h"
#include "GameMt/FallLoopTest.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/fall/Fall.h"
#include "GameMt/rules/fall/FallStep.h"
#include "GameMt/rules/feed/ConveyorSys.h"
#include "GameMt/rules/feed/Emit.h"
#include "GameMt/rules/feed/PortalSys.h"

using namespace GameMt;

class FeedTest : public FallLoopTest {
protected:
    // The map owns the emitter through a unique_ptr, so the returned reference stays valid when
    // more emitters are added. It ends when reset clears the map.
    static Emitter& addEmitter(Coord at, const tsl::ordered_map<std::string, std::string>& properties) {
        std::unique_ptr<Emitter>& emitter = Map::ins().emitter.emplace_back(EmitterFactory::create());
        emitter->coord = at;
        EmitterFactory::config(*emitter, properties);
        return *emitter;
    }

    // A portal keeps pointers to its two cells, so it must be added after the reset that rebuilds
    // the board.
    static void addPortal(Coord entry, Coord exit) {
        PortalMgr::ins().data.push_back(
            std::make_unique<Portal>(Portal{MapHelper::getCell(entry), MapHelper::getCell(exit)}));
    }
};

namespace {

const tsl::ordered_map<std::string, std::string> fiveColours{
    {"Base_1", "1"}, {"Base_2", "1"}, {"Base_3", "1"}, {"Base_4", "1"}, {"Base_5", "1"}};

// The mode is one more entry among the weights. Without it, as in `fiveColours` alone, the emitter
// keeps its default mode.
tsl::ordered_map<std::string, std::string> withMode(std::string mode) {
    tsl::ordered_map<std::string, std::string> properties{{"Mode", std::move(mode)}};
    properties.insert(fiveColours.begin(), fiveColours.end());
    return properties;
}

} // namespace

TEST_F(FeedTest, OneSeedRefillsTheBoardTheSameWay) {
    const auto refill = [this](int seed) {
        reset();
        // The rules' source starts from the shared one when first used, so it is seeded first.
        RndLogic::ins().init(seed);
        Engine::Random::global() = Engine::Random(static_cast<uint64_t>(seed));
        // Every mode, so that each source of chance is drawn from.
        addEmitter({0, 3}, withMode("M1"));
        addEmitter({1, 3}, withMode("M2"));
        addEmitter({2, 3}, withMode("M3_1"));
        // The cell (1, 0) lies under the X at (1, 1), so it can be filled only by a diagonal
        // slide. A board without a dot therefore shows that slides and emitters work together.
        lay("...\n...\n.X.\n...");
        settle();
        return drawn(3, 4);
    };
    const std::string first = refill(7);
    EXPECT_EQ(first.find('.'), std::string::npos) << first;
    EXPECT_EQ(refill(7), first);
    EXPECT_NE(refill(8), first);
    // `results` is not cleared between refills, so the three runs leave three entries.
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
}

TEST_F(FeedTest, AnEmitterFillsItsCellInTheStepThatEmptiedItAndNothingSlidesThere) {
    addEmitter({1, 1}, fiveColours);
    lay("X..\n11.");
    // The piece under the emitter's cell may not slide away, nor may the blocked piece beside slide under it.
    const std::vector<FallStepRetItem>& moves = FallStep::ins().exe(Map::ins());
    EXPECT_TRUE(moves.empty());
    // The emitter's cell (1, 1) starts empty and FallStep moved nothing, so the one new piece
    // comes from this call.
    ASSERT_EQ(Emit::ins().exe().size(), 1u);
    EXPECT_EQ(Emit::ins().entities.size(), 1u);
    EXPECT_NE(MapHelper::getCell(1, 1)->entity, nullptr);
    EXPECT_TRUE(MapHelper::getCell(1, 1)->entity->fall.fellStep);
    // Its column cannot drain: it spawned once, and now nothing.
    EXPECT_TRUE(Emit::ins().exe().empty());
}

TEST_F(FeedTest, TheShuffledBagGivesEveryKindOncePerPass) {
    Emitter& emitter = addEmitter({0, 0}, {{"Mode", "M2"}, {"Base_1", "1"}, {"Base_2", "5"}, {"Base_3", "1"}});
    // A copy, because gen2 may reorder the emitter's own list while the test still compares with
    // the first order.
    const std::vector<std::string> initial = emitter.rndOrder.ids;
    ASSERT_EQ(initial.size(), 3u);
    // The first draw takes index 1, not index 0. After two draws the first bag of three is spent,
    // so the passes below each start on a fresh one. The weight of 5 does not bring Base_2 up more
    // often.
    EXPECT_EQ(Emit::gen2(emitter), initial[1]);
    EXPECT_EQ(Emit::gen2(emitter), initial[2]);
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<std::string> drawnKinds;
        for (int i = 0; i < 3; ++i) drawnKinds.push_back(Emit::gen2(emitter).value());
        EXPECT_THAT(drawnKinds, testing::UnorderedElementsAre("Base_1", "Base_2", "Base_3")) << "pass " << pass;
    }
}

TEST_F(FeedTest, AnEmitterBreaksRunsOfItsModesLength) {
    for (int n = 1; n <= 4; ++n) {
        // With weights of 1000 to 1, nearly every free draw is Base_1, so the longest run is
        // expected to reach the limit within 200 draws.
        Emitter& emitter = addEmitter({0, 0}, {{"Base_1", "1000"}, {"Base_2", "1"}});
        int run = 0, longest = 0;
        for (int i = 0; i < 200; ++i) {
            const std::string kind = Emit::ins().gen3(emitter, n).value();
            // The draw has already been added to the history, so index i - 1 is the one before it.
            // For Base_1, Base_1, Base_2 the run goes 1, 2, 1.
            run = i > 0 && kind == emitter.history[i - 1] ? run + 1 : 1;
            longest = std::max(longest, run);
        }
        EXPECT_EQ(emitter.history.size(), 200u);
        // The heavy kind runs as long as it may, and never longer.
        EXPECT_EQ(longest, n) << "M3_" << n;
    }
}

TEST_F(FeedTest, AnEmitterWithNothingToDrawSpawnsNothing) {
    struct Case {
        const char* name;
        tsl::ordered_map<std::string, std::string> properties;
        /// The column after the fall loop, and whether anything fell.
        std::string settled;
        bool fell;
    };
    // In the last case M3_1 forbids the same kind twice in a row. The first Base_1 falls from (0,
    // 1) to (0, 0), and the next draw has no other kind to turn to, so the top cell stays empty.
    const std::vector<Case> cases = {
        {"no weight", {{"Base_1", "0"}}, ".\n.\n", false},
        {"an empty bag", {{"Mode", "M2"}, {"Base_1", "0"}}, ".\n.\n", false},
        {"a kind the tables lack", {{"Base_9", "1"}}, ".\n.\n", false},
        {"its only kind used up", {{"Mode", "M3_1"}, {"Base_1", "1"}}, ".\n1\n", true},
    };
    for (const Case& test : cases) {
        reset();
        // Each case expects exactly one callback, so the entry of the case before must go.
        results.clear();
        addEmitter({0, 1}, test.properties);
        settle();
        EXPECT_EQ(drawn(1, 2), test.settled) << test.name;
        EXPECT_EQ(results, std::vector<bool>{test.fell}) << test.name;
    }
}

TEST_F(FeedTest, APortalCarriesAFallingPieceOnceItsExitIsFree) {
    // Column 2 drains through the exit at (2, 2) while the entry holds a locked piece.
    addPortal({0, 0}, {2, 2});
    addPortal({3, 0}, {3, 3});
    lay("..2.\n..1.\n....\na..X");
    Entity* carried = MapHelper::getCell(0, 0)->entity;

    // The 1 moves from (2, 2) to (2, 1) and the 2 takes its place in the exit. Only the second
    // step brings the 2 down to (2, 1) and frees the exit.
    FallStep::ins().exe(Map::ins());
    EXPECT_TRUE(PortalSys::update().empty()) << "the exit is still taken";
    FallStep::ins().exe(Map::ins());
    EXPECT_EQ(PortalSys::update(), std::vector<Entity*>{carried});
    EXPECT_EQ(carried->cell, MapHelper::getCell(2, 2));
    EXPECT_EQ(MapHelper::getCell(0, 0)->entity, nullptr);
    // The lock stays where it was; a blocker is never carried.
    EXPECT_EQ(MapHelper::getCell(0, 0)->entityLayers.size(), 1u);
    // The exit of this portal at (3, 3) is empty, so it is not a taken exit that holds the blocker
    // back.
    EXPECT_EQ(MapHelper::getCell(3, 0)->entity->kindId, "Block");

    // The same within the fall loop: the piece leaves (0, 0), comes out at (2, 3) and drops to (2,
    // 0), and the loop reports a fall.
    reset();
    results.clear();
    addPortal({0, 0}, {2, 3});
    lay("1..");
    settle();
    EXPECT_EQ(drawn(3, 1), "..1\n");
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(FeedTest, BeltsShiftOncePerMoveAfterAFallThatMovedSomething) {
    Conveyor& belt = ConveyorMgr::ins().data.emplace_back(Conveyor{Conveyor::Type::Loop, {}});
    for (int x = 0; x < 4; ++x) belt.elems.push_back({MapHelper::getCell(x, 0)});
    lay("12.3");
    int rounds = 0;
    ConveyorSys::onComplete = [&] { ++rounds; };
    // As a move binds it: belts after a fall that moved something, the move's end otherwise.
    Fall::ins().onComplete = [this](bool fell) {
        // This handler replaces the fixture's own, and settle waits for `results` to grow, so it
        // has to record the outcome too.
        results.push_back(fell);
        if (fell) ConveyorSys::update();
    };

    ConveyorSys::setEnabledOnce();
    settle();
    EXPECT_EQ(drawn(4, 1), "12.3\n") << "nothing fell";

    ConveyorSys::setEnabledOnce();
    for (int cascade = 0; cascade < 3; ++cascade) {
        // The 5 starts at y = 2 in column 4, 5 or 6, clear of the belt, so each loop has something
        // to move. The dots leave the pieces already on the belt in place.
        lay(std::string(4 + cascade, '.') + "5\n.\n.");
        settle();
        // Gives the belt's motion time to finish before the next fall.
        runFor(1);
    }
    EXPECT_EQ(results, (std::vector<bool>{false, true, true, true}));
    // The gap travels like a piece, and the last piece comes back in at the start.
    EXPECT_EQ(drawn(4, 1), "312.\n");
    // Each of the three falls completes a belt update, but the belt moved by one cell only: 12.3
    // became 312. after a single enabling.
    EXPECT_EQ(rounds, 3);
}

TEST_F(FeedTest, ACarriedPieceIsShownPassingThroughBothPortals) {
    using Engine::Node;
    MapNode::ins().entityLayer0 = Node::create("0");
    const auto cellView = [](Coord at) {
        Cell& cell = *MapHelper::getCell(at);
        // The expected end position is read from localPos, so the exit cell needs a view as well
        // as the entry.
        cell.presentation.localPos = Engine::Vec3(MapCoordCalc::toPos(at), 0.0f);
        cell.presentation.root = Node::create("cell", MapNode::ins().entityLayer0);
        cell.presentation.root->setPosition(cell.presentation.localPos);
    };
    cellView({0, 0});
    cellView({4, 6});
    addPortal({0, 0}, {4, 6});
    Portal& portal = *PortalMgr::ins().data.back();
    for (PortalPresentation::Port* port : {&portal.presentation.port1, &portal.presentation.port2}) {
        port->root = Node::create("port");
        port->mask = Node::create("mask");
        // A resting value other than 1, so that both the brightening and the return to it can be
        // seen.
        port->root->alpha = 0.4f;
    }
    lay("1");
    Entity& piece = *MapHelper::getCell(0, 0)->entity;
    if (!piece.presentation.root) piece.presentation.root = Node::create("piece", MapNode::ins().entityLayer0);

    ASSERT_EQ(PortalSys::update().size(), 1u);
    EXPECT_EQ(piece.presentation.root->parent(), portal.presentation.port1.mask);
    EXPECT_FLOAT_EQ(portal.presentation.port1.root->alpha, 1.0f);
    // Within 0.2 seconds the piece has left the mask for the entity layer and stands at the exit;
    // the ports take longer to fade back.
    runFor(0.2);
    EXPECT_EQ(piece.presentation.root->parent(), MapNode::ins().entityLayer0);
    EXPECT_EQ(piece.presentation.root->position(), MapHelper::getCell(4, 6)->presentation.localPos);
    runFor(1);
    EXPECT_FLOAT_EQ(portal.presentation.port1.root->alpha, 0.4f);
    EXPECT_FLOAT_EQ(portal.presentation.port2.root->alpha, 0.4f);
}
