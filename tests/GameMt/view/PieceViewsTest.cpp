/*
 * Plays small boards with the pieces' real views bound to the rules, and checks where views, touch
 * input, move counts and sounds stand at chosen moments. The fixture loads a bare scene and
 * connects the singletons in order, and its destructor takes them apart again, because they
 * outlive a test. A test lays a grid, starts something by a swipe, a tap or a direct call,
 * advances time with runFrames or runFor, and samples midway and again at rest. The rules often
 * finish before the views do, so the moment of a check matters as much as its value.
 */
#include <gtest/gtest.h>

#include "Engine/Components.h"
#include "Engine/platform/App.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Pointer.h"
#include "Engine/ui/Text.h"
#include "GameMt/SpecialTest.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/fall/EntityPush.h"
#include "GameMt/rules/fall/Fall.h"
#include "GameMt/rules/fall/FallenVSys.h"
#include "GameMt/rules/feed/ConveyorSys.h"
#include "GameMt/rules/feed/PortalSys.h"
#include "GameMt/rules/flow/Flights.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/hint/HintCalc.h"
#include "GameMt/rules/hint/Rearrange.h"
#include "GameMt/rules/settle/StepTransition.h"
#include "GameMt/rules/snapshot/Record.h"
#include "GameMt/rules/swap/Swap.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/FlowViews.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/PieceViews.h"
#include "GameMt/view/Prefab.h"
#include "GameMt/view/SettleViews.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/board/BoardReactions.h"
#include "GameMt/view/level/LevelSounds.h"
#include "GameMt/view/move/SwapPresentation.h"
#include "GameMt/view/piece/EntityAnim.h"
#include "GameMt/view/touch/UiTouch.h"
#include "Ox/frame/MainThreadCall.h"
#include "support/HeardClips.h"

using namespace GameMt;
using Engine::Vec2;
using Engine::Vec3;

namespace {

/// Every kind that the boards below lay.
constexpr const char* kinds[] = {"Base_1", "Base_2", "Base_3",   "Base_4", "Base_5",
                                 "BombH",  "BombV",  "BombArea", "Gun",    "Block"};

/// A level's board and HUD with the pieces' real views bound to the rules, drawn nowhere.
class PieceViewsTest : public SpecialTest {
protected:
    // The scene and the piece templates are shipped before anything loads them. Flow is
    // initialised before the views are bound, and the touch layer comes last.
    PieceViewsTest() {
        Engine::registerEngineComponents();
        // Shipped art is not what these tests look at: every kind gets a plain view.
        ship("scenes/Test.xml", R"(<scene><canvas name="Canvas">
            <node name="World" stretch="0"><node name="Board">
              <node name="bg"/><node name="Hint"/><node name="EffectFloor"/>
              <node name="Entity"><node name="0"/></node><node name="Effect"/><node name="Effect2"/>
            </node></node>
            <node name="Ui" stretch="0"><node name="Touch" stretch="0"/>
              <text name="Step" anchor="topRight" pos="-100,-100" size="100,60" text="3"/></node>
          </canvas></scene>)");
        // The clip lengths matter to the fall tests, which read the animator's current clip:
        // Landing lasts 0.2 s and then gives way to Idle, so a check for it has to fall inside
        // that time.
        for (const char* kind : kinds)
            ship(std::string("templates/Game/Entity/") + kind + ".xml", R"(<node><node name="Main">
                <Animator default="Idle"><clip name="Idle" length="1" loop="true"/>
                  <clip name="Fall" length="0.1"/><clip name="Landing" length="0.2" next="Idle"/></Animator>
              </node></node>)");
        Engine::Scenes::load("Test");
        runFrames(1);
        // This has to come before the next line, which takes the effect parent from MapNode.
        MapNodeInit::exe();
        EffectEmitter::parent = MapNode::ins().effect;
        Ui::UiMain::ins().root = Engine::Scenes::find("Canvas/Ui");
        Ui::UiMain::ins().step.txt = Engine::Scenes::find("Canvas/Ui/Step")->get<Engine::Text>();
        Prefab::ins().init();

        Ox::MainThreadCall::ins().init();
        Param::ins().id = "test";
        PlayerMgr::ins().local = {};
        GameRet::ins().reset();
        RecordData::ins().data.clear();
        Flow::ins().init();
        PieceViews::bind();
        ScreenToLocal::ins().init();
        UiTouch::ins().init();
    }
    ~PieceViewsTest() override {
        // The flow is released first, then worker jobs finish and one more frame runs while the
        // views are still bound. Only after that are the views released and the hook singletons
        // replaced by empty ones, so that nothing bound here reaches the next test.
        Flow::ins().release();
        Engine::Workers::waitForAll();
        runFrames(1);
        PieceViews::release();
        Ui::UiMain::reset();
        FlowViews::ins() = {};
        BoardViews::ins() = {};
        MoveHooks::ins() = {};
        SwapMemory::ins().clear();
        HintCalc::ins().result.clear();
        unbindFlow();
        StepTransition::stop();
        StepTransition::onComplete = nullptr;
    }

    /// Laid as a level file lays it: each piece is drawn on its cell.
    static void layDrawn(std::string_view grid) {
        // Cells get their positions before the pieces appear, because the checks and the pointer
        // helpers below measure from localPos.
        MapTraversal::allCells(
            [](Cell& cell) { cell.presentation.localPos = Vec3(MapCoordCalc::toPos(cell.coord), 0); });
        // The last line of a grid is row 0 and y grows upward: in "123\n211" the cell (0,0) holds
        // 2 and (0,1) holds 1.
        lay(grid);
        MapTraversal::allEntities([](Entity& e) { BoardViews::ins().appear(e); });
    }
    /// A board at rest, waiting for the player.
    static void idleLevel(int movesLeft, tsl::ordered_map<std::string, int> goals = {}) {
        // Sets the state by hand and runs no rules. The goals are amounts still to collect, so
        // they count down as pieces are gathered.
        Player& player = PlayerMgr::ins().local;
        player.step.initial = 20;
        player.step.current = movesLeft;
        player.passTarget.collection = std::move(goals);
        FlowState::ins().isComplete = true;
        touch().setEnabled(true);
    }
    static UiTouch& touch() { return UiTouch::ins(); }
    // Input counts as on when the touch node is active, so this reads what the scene shows and not
    // a request that is still waiting.
    static bool touchOn() { return touch().root->isActive(); }

    static Entity* piece(int x, int y) { return at(x, y).entity; }
    static Vec2 screenOf(int x, int y) {
        // The cell's world point without its z serves as the pointer position, so the board must
        // have been laid with layDrawn first.
        return Vec2(MapNode::ins().entityLayer0->toWorld(at(x, y).presentation.localPos));
    }
    static Vec3 viewAt(const Entity* e) { return e->presentation.root->position(); }

    /// A finger drawn from one cell toward another over a few frames, as a player swipes.
    static void swipe(Coord from, Coord to) {
        // Takes five frames: one for the press and one for each of four moves, at 1/4, 1/2, 3/4
        // and the whole of the way. No frame follows the release, so the caller sees the board
        // just after the gesture.
        const Vec2 start = screenOf(from.x, from.y), end = screenOf(to.x, to.y);
        Engine::Pointer::press(start);
        runFrames(1);
        for (int step = 1; step <= swipeFrames; ++step) {
            Engine::Pointer::move(glm::mix(start, end, static_cast<float>(step) / swipeFrames));
            runFrames(1);
        }
        Engine::Pointer::release(end);
    }
    static void tapCell(int x, int y) {
        // The release is left without a frame of its own, so a caller runs one before it checks
        // what the tap did.
        Engine::Pointer::press(screenOf(x, y));
        runFrames(1);
        Engine::Pointer::release(screenOf(x, y));
    }
    void settle() {
        // Three seconds outlast the cascades on these small boards. The last frame comes after the
        // workers are done, so what they hand to the main thread can still take effect.
        runFor(moveSeconds);
        Engine::Workers::waitForAll();
        runFrames(1);
    }
    /// Every piece on the board is drawn at the centre of its cell, in the piece layer.
    static void expectViewsOnTheirCells() {
        // Cells without a piece or without a view are skipped, so a test that needs a piece to be
        // there checks that separately. The parent is compared as well because position is local:
        // a view still inside a belt's or an emitter's window would be measured from the wrong
        // origin.
        MapTraversal::allCells([](Cell& cell) {
            if (!cell.entity || !cell.entity->presentation.root) return;
            const Engine::NodeRef& view = cell.entity->presentation.root;
            EXPECT_EQ(view->parent(), MapNode::ins().entityLayer0) << cell.coord.toString();
            EXPECT_NEAR(glm::distance(view->position(), cell.presentation.localPos), 0, 0.01f) << cell.coord.toString();
        });
    }

    static constexpr int swipeFrames = 4;
    static constexpr double moveSeconds = 3;
    static constexpr float tolerance = 0.01f;
};

} // namespace

TEST_F(PieceViewsTest, ASwipeThatMatchesSwapsThePiecesAndSpendsAMoveWhenTheirAnimationEnds) {
    // Dragging the 2 at (0,0) up brings the 1 down and makes 111 in row 0. The 5545 on the right
    // takes no part and stays one swap away from a match, so the settled board still has a move.
    layDrawn("123\n211..5545");
    idleLevel(10, {{"Base_1", 5}});
    Entity* dragged = piece(0, 0);
    Entity* other = piece(0, 1);
    ASSERT_TRUE(dragged->presentation.root && other->presentation.root);

    swipe({0, 0}, {0, 1});
    EXPECT_EQ(piece(0, 1), dragged);
    EXPECT_EQ(piece(0, 0), other);
    // The memory lists the other piece first and the dragged one second.
    EXPECT_EQ(SwapMemory::ins().data, (std::vector<Entity*>{other, dragged}));
    EXPECT_EQ(SwapMemory::ins().type, SwapType::None);
    EXPECT_FALSE(touchOn());
    // Mid-way the dragged piece is on its way up and drawn in front.
    EXPECT_GT(viewAt(dragged).y, at(0, 0).presentation.localPos.y);
    EXPECT_LT(viewAt(dragged).y, at(0, 1).presentation.localPos.y);
    // The rules have already exchanged the pieces, but the move is not spent until the animation
    // ends, so the count still reads 10 here and 9 after swapSeconds.
    EXPECT_EQ(PlayerMgr::ins().local.step.current, 10);

    runFor(UiTouch::swapSeconds);
    EXPECT_EQ(PlayerMgr::ins().local.step.current, 9);
    settle();
    // The three 1s leave row 0 and 223 drops from row 1 into their place. The goal goes from 5 to
    // 5 - 3 = 2.
    EXPECT_EQ(drawn(9, 2), ".........\n223..5545\n");
    EXPECT_EQ(PlayerMgr::ins().local.passTarget.collection.at("Base_1"), 2);
    // The pieces above the match fell into its row, and every view came to rest on its cell.
    expectViewsOnTheirCells();
    EXPECT_TRUE(touchOn());
}

TEST_F(PieceViewsTest, ARefusedSwipeGoesAndComesBackAndInputReturnsOnlyOnAnIdleBoard) {
    // The two rounds differ only in whether the flow is idle by the time the pieces are home.
    for (const bool idleAfter : {true, false}) {
        fresh();
        layDrawn("1212");
        idleLevel(10);
        Entity* dragged = piece(0, 0);
        Entity* other = piece(1, 0);
        const Vec3 home1 = viewAt(dragged), home2 = viewAt(other);

        swipe({0, 0}, {1, 0});
        // The swap would give 2112, which matches nothing. The board already reads as it did
        // before, although both views are still on their outward trip.
        EXPECT_EQ(drawn(4, 1), "1212\n");
        EXPECT_FALSE(touchOn());
        runFor(0.2);
        // Near the far end of the outward trip, both pieces have crossed.
        EXPECT_GT(viewAt(dragged).x, (home1.x + home2.x) / 2);
        EXPECT_LT(viewAt(other).x, (home1.x + home2.x) / 2);
        // Changed while the animation runs: idleLevel had set it to true, so the busy round shows
        // that the value at the end of the trip decides, not the one at the swipe.
        FlowState::ins().isComplete = idleAfter;
        runFor(0.35);
        EXPECT_NEAR(glm::distance(viewAt(dragged), home1), 0, tolerance);
        EXPECT_NEAR(glm::distance(viewAt(other), home2), 0, tolerance);
        // The pieces are home a little before input returns, so this moment must still find it
        // off, and only the next 0.1 s may switch it on.
        EXPECT_FALSE(touchOn());
        runFor(0.1);
        EXPECT_EQ(touchOn(), idleAfter) << (idleAfter ? "idle" : "busy");
        EXPECT_EQ(PlayerMgr::ins().local.step.current, 10);
    }
}

TEST_F(PieceViewsTest, ASwipeAgainstAFixedPieceNudgesOnlyTheDraggedOne) {
    layDrawn("1X");
    idleLevel(10);
    Entity* dragged = piece(0, 0);
    const Vec3 home = viewAt(dragged);

    swipe({0, 0}, {1, 0});
    // The nudge starts with the swipe's first move, and the four moved frames have used 4/60 of a
    // second, about 0.067. Running the remaining 0.033 s puts the sample 0.1 s into the nudge,
    // near its farthest point.
    runFor(0.1 - swipeFrames / 60.0);
    // Towards the blocker by a little, tilted, and then back upright where it was.
    EXPECT_NEAR(viewAt(dragged).x - home.x, 10, 1.5f);
    EXPECT_NEAR(viewAt(dragged).y, home.y, tolerance);
    EXPECT_GE(std::abs(dragged->presentation.root->rotation().z), 4);
    runFor(0.15);
    EXPECT_NEAR(glm::distance(viewAt(dragged), home), 0, tolerance);
    EXPECT_NEAR(dragged->presentation.root->rotation().z, 0, tolerance);
    // The refused swipe leaves the rules' board as it was; only the view moved.
    EXPECT_EQ(drawn(2, 1), "1X\n");
}

TEST_F(PieceViewsTest, ATapFiresASpecialPieceAndATapOnAPlainPieceDoesNothing) {
    layDrawn("2.\n1H3\n45");
    idleLevel(10);

    // The 1 at (0,1) is a plain piece, so the tap costs no move and leaves input on.
    tapCell(0, 1);
    runFrames(1);
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(PlayerMgr::ins().local.step.current, 10);

    tapCell(1, 1);
    runFrames(1);
    EXPECT_FALSE(touchOn());
    EXPECT_EQ(PlayerMgr::ins().local.step.current, 9);
    settle();
    // The row bomb cleared its row; the piece above fell into it.
    EXPECT_EQ(piece(1, 1), nullptr);
    EXPECT_NE(piece(0, 1), nullptr);
    expectViewsOnTheirCells();
}

TEST_F(PieceViewsTest, ACollectedGoalPieceCountsOnlyWhenItsFlightLands) {
    lay("1");
    idleLevel(10, {{"Base_2", 3}});
    for (const char* kind : {"Base_2", "Base_2"}) {
        // These pieces come straight from the cache and are never laid on a cell, so only their
        // flight can change the goal.
        Entity& e = *EntityCache::ins().get(kind);
        SettleViews::ins().collectFly(e);
    }
    EXPECT_EQ(Flights::inAir(), 2);
    // The flights land between 0.9 s and 1.1 s. Before that the goal still reads 3, and afterwards
    // 3 - 2 = 1.
    runFor(0.9);
    EXPECT_EQ(PlayerMgr::ins().local.passTarget.collection.at("Base_2"), 3);
    runFor(0.2);
    EXPECT_EQ(PlayerMgr::ins().local.passTarget.collection.at("Base_2"), 1);
    EXPECT_EQ(Flights::inAir(), 0);
    // Both pieces are back in their pool after landing, so a caller of collectFly does not return
    // them itself.
    EXPECT_EQ(EntityCache::ins().data["Base_2"].size(), 2u);
}

TEST_F(PieceViewsTest, SpecialSwapsMoveOnlyTheDraggedPieceWherePlainOnesCross) {
    struct Case {
        std::string pair;
        SwapType type;
        /// Where the dragged piece ends, from the other piece's place; whether the other moves.
        Vec3 offset;
        bool otherMoves;
        // Whether the dragged piece ends turned by 90 degrees; the check accepts either direction.
        bool quarterTurn;
    };
    const std::vector<Case> cases = {
        {"12", SwapType::None, {0, 0, 0}, true, false},
        {"HH", SwapType::BombH_BombH, {0, 0, 0}, false, true},
        {"GA", SwapType::Gun_BombArea, {0, 40, 0}, false, false},
        {"AG", SwapType::Gun_BombArea, {0, -40, 0}, false, false},
        {"HV", SwapType::BombH_BombV, {0, 0, 0}, false, false},
    };
    for (const Case& test : cases) {
        fresh();
        layDrawn(test.pair);
        Entity& e1 = *piece(0, 0);
        Entity& e2 = *piece(1, 0);
        const Vec3 p1 = viewAt(&e1), p2 = viewAt(&e2);
        // Called directly with the type given, so neither touch nor the swap rules take part. The
        // first argument is the dragged piece: in GA it ends 40 units above the bomb's place, in
        // AG 40 units below the gun's.
        SwapPresentation::exe(e1, e2, SwapPresentation::swapSeconds, test.type);
        runFor(0.25);
        EXPECT_NEAR(glm::distance(viewAt(&e1), p2 + test.offset), 0, tolerance) << test.pair;
        EXPECT_NEAR(glm::distance(viewAt(&e2), test.otherMoves ? p1 : p2), 0, tolerance) << test.pair;
        EXPECT_NEAR(std::abs(e1.presentation.root->rotation().z), test.quarterTurn ? 90 : 0, tolerance) << test.pair;
        // A flyer dragged onto a bomb sits on it, so the bomb is drawn above.
        if (test.pair == "GA") {
            EXPECT_GT(e2.presentation.root->siblingIndex(), e1.presentation.root->siblingIndex());
        }
    }
}

TEST_F(PieceViewsTest, LeftoverMovesFlyFromTheStepCounterAndTurnPiecesIntoSpecials) {
    const auto trails = [] {
        int flying = 0;
        // Trails are found by the start of their node's name. An inactive one does not count, so a
        // trail that is switched off but kept passes as gone.
        for (const Engine::NodeRef& child : Ui::UiMain::ins().root->children())
            flying += child->name.starts_with("StepTransition") && child->isActive();
        return flying;
    };
    const auto specials = [] {
        int count = 0;
        MapTraversal::allEntities([&count](Entity& e) { count += e.skill.type != SkillType::Base; });
        return count;
    };
    layDrawn("1234512345");
    idleLevel(3);
    StepTransition::exe();
    runFrames(1);
    EXPECT_EQ(trails(), 1);
    // The first trail leaves at once and one more follows after each interval, so two intervals
    // later all three moves are spent and all three trails are still in the air.
    runFor(2 * StepTransition::intervalSeconds);
    EXPECT_EQ(trails(), 3);
    EXPECT_EQ(PlayerMgr::ins().local.step.current, 0);
    runFor(1);
    EXPECT_EQ(specials(), 3);
    EXPECT_EQ(trails(), 0);

    // Skipped while the trails fly: they are gone at once and no further piece changes.
    fresh();
    layDrawn("1234512345");
    idleLevel(3);
    StepTransition::exe();
    // One and a half intervals in, two trails have left and the third is still to come, so the
    // stop has to deal with both kinds.
    runFor(StepTransition::intervalSeconds * 1.5);
    StepTransition::stop();
    runFrames(1);
    EXPECT_EQ(trails(), 0);
    // The first half of the test gave its trails this same second to land, so a trail that had
    // survived the stop would have made its special piece by now.
    runFor(1);
    EXPECT_EQ(specials(), 0);
}

TEST_F(PieceViewsTest, AOneWayBeltCarriesItsLastPieceOutAndBackInAtItsStart) {
    // In the second grid the belt's last cell is empty, so nothing leaves through the end and
    // nothing comes in at the start.
    for (const std::string grid : {"123", "12."}) {
        fresh();
        layDrawn(grid);
        Conveyor belt;
        belt.type = Conveyor::Type::Oneway;
        for (int x = 0; x < 3; ++x) belt.elems.push_back({&at(x, 0), {}});
        const Engine::NodeRef& board = MapNode::ins().root;
        belt.presentation.mask1 = Engine::Node::create("Entry", board);
        belt.presentation.mask2 = Engine::Node::create("Exit", board);
        belt.presentation.mask1->setPosition(at(0, 0).presentation.localPos);
        belt.presentation.mask2->setPosition(at(2, 0).presentation.localPos);
        // Both points are local to their windows: one tile to the left of the first cell, where
        // the piece comes in, and one tile to the right of the last, where it goes out.
        belt.presentation.pos1 = {-MapInfo::tileWidth, 0, 0};
        belt.presentation.pos2 = {MapInfo::tileWidth, 0, 0};
        // Counted before the shift, so that the check at the end measures only what the shift adds
        // to the pool.
        const size_t pooled = EntityCache::ins().data["Base_3"].size();

        ConveyorSys::handle(belt);
        runFor(0.1);
        const bool wraps = grid == "123";
        // Midway through a wrap the 3 is seen twice, coming in through the first window and going
        // out through the last, so each window holds one view.
        EXPECT_EQ(belt.presentation.mask1->childCount(), wraps ? 1 : 0) << grid;
        EXPECT_EQ(belt.presentation.mask2->childCount(), wraps ? 1 : 0) << grid;
        runFor(0.15);
        expectViewsOnTheirCells();
        // The piece that left through the end is a pooled double, back in its pool.
        EXPECT_EQ(EntityCache::ins().data["Base_3"].size(), pooled + (wraps ? 1 : 0)) << grid;
        EXPECT_EQ(belt.presentation.mask2->childCount(), 0) << grid;
    }
}

TEST_F(PieceViewsTest, TheBoardShakesAndJoltsAndComesBackToRest) {
    const Engine::NodeRef nodes[] = {MapNode::ins().bg, MapNode::ins().entityRoot};
    // A scale other than 1 shows that the effects return to the scale they found; one that reset
    // it to 1 would fail the checks for rest.
    for (const Engine::NodeRef& node : nodes) node->setScale(0.9f);
    const auto atRest = [&](const std::string& what) {
        for (const Engine::NodeRef& node : nodes) {
            EXPECT_NEAR(glm::distance(node->position(), Vec3(0)), 0, tolerance) << what;
            EXPECT_NEAR(glm::distance(node->scale(), Vec3(0.9f)), 0, tolerance) << what;
        }
    };
    BoardHit::exe();
    runFrames(3);
    EXPECT_GT(glm::distance(nodes[0]->position(), Vec3(0)), 1);
    EXPECT_LT(nodes[1]->scale().x, 0.9f);
    runFor(0.3);
    atRest("the hammer's jolt");
    // The patterns run one after another on the same nodes, each starting from the rest that was
    // checked after the one before.
    for (const auto& pattern : {BoardShake::exe1, BoardShake::exe2, BoardShake::exe3}) {
        pattern();
        runFor(0.6);
        atRest("a shake");
    }
}

TEST_F(PieceViewsTest, NewPiecesDropInThroughTheirEmitterAndComeToRestOnTheirCells) {
    layDrawn("");
    Emitter& emitter = *Map::ins().emitter.emplace_back(EmitterFactory::create());
    emitter.coord = {0, 2};
    EmitterFactory::config(emitter, {{"Base_1", "1"}, {"Base_2", "1"}});
    // The window sits on the emitter's own cell, so a view inside it has its position measured
    // from that cell's centre. A y above 0 is therefore above the cell.
    emitter.presentation.mask->setParent(MapNode::ins().root);
    emitter.presentation.mask->setPosition(at(0, 2).presentation.localPos);

    Fall::ins().exe();
    runFrames(2);
    // The first piece is on its way in from above its cell, inside the emitter's window.
    ASSERT_NE(piece(0, 2), nullptr);
    EXPECT_EQ(piece(0, 2)->presentation.root->parent(), emitter.presentation.mask);
    EXPECT_GT(viewAt(piece(0, 2)).y, 0);
    runFor(2);
    for (int y = 0; y <= 2; ++y) EXPECT_NE(piece(0, y), nullptr) << y;
    // This also proves that the views have left the emitter's window, since it requires the piece
    // layer as their parent.
    expectViewsOnTheirCells();
}

TEST_F(PieceViewsTest, FallingPiecesLandInTheFirstStepInWhichTheyDoNotMove) {
    layDrawn("1\n2\n3\n.\n.");
    // Listed from the top down. All three drop two rows: 1 from row 4 to 2, 2 from 3 to 1, and 3
    // from 2 to 0.
    std::vector<Entity*> column{piece(0, 4), piece(0, 3), piece(0, 2)};
    const auto states = [&column] {
        std::string all;
        for (const Entity* e : column) all += std::string(e->presentation.animator->current()) + " ";
        return all;
    };
    Fall::ins().exe();
    runFor(0.15);
    EXPECT_EQ(states(), "Fall Fall Fall ");
    // By 0.25 s the pieces have stopped, and the Landing clip, 0.2 s long, has not yet passed to
    // Idle.
    runFor(0.1);
    EXPECT_EQ(states(), "Landing Landing Landing ");
    EXPECT_EQ(drawn(1, 5), ".\n.\n1\n2\n3\n");
    expectViewsOnTheirCells();
}

TEST_F(PieceViewsTest, AWholeFallPlaysTheColumnLowestFirstAndShowsNewPiecesOnlyOnceThereIsRoom) {
    layDrawn("1\n2\n3\n.\n.");
    Emitter& emitter = *Map::ins().emitter.emplace_back(EmitterFactory::create());
    emitter.coord = {0, 4};
    EmitterFactory::config(emitter, {{"Base_4", "1"}, {"Base_5", "1"}});
    Entity* lowest = piece(0, 2);
    Entity* highest = piece(0, 4);
    // A copy of the starting position, kept to show later that this view has not moved yet.
    const Vec3 highestFrom = viewAt(highest);

    Fall::ins().exe3();
    // The rules settled the whole fall at once; only the views are left to move.
    EXPECT_EQ(piece(0, 0), lowest);
    EXPECT_EQ(piece(0, 2), highest);
    // The three old pieces now fill rows 0 to 2, so the emitter's two fill rows 3 and 4. The lower
    // one, spawned[0], comes in first.
    Entity* spawned[] = {piece(0, 3), piece(0, 4)};
    for (const Entity* e : spawned) EXPECT_FALSE(e->presentation.root->isActive());

    runFor(0.15);
    EXPECT_LT(viewAt(lowest).y, at(0, 2).presentation.localPos.y);
    EXPECT_EQ(viewAt(highest), highestFrom) << "the top of the column sets off after the pieces below it";
    EXPECT_FALSE(spawned[0]->presentation.root->isActive());

    // The top of the column and the first new piece behind it end their moves together, and land.
    runFor(0.35);
    for (const Entity* e : {highest, spawned[0]}) EXPECT_EQ(e->presentation.animator->current(), "Landing");
    runFor(1);
    for (const Entity* e : spawned) EXPECT_TRUE(e->presentation.root->isActive());
    expectViewsOnTheirCells();
}

TEST_F(PieceViewsTest, APieceJoltedAsItStartsToFallStillLandsOnItsCell) {
    layDrawn("1\n.\n2");
    // The 1 has one row to fall, from row 2 to row 1, where it rests on the empty cell above the
    // 2. The final check would catch a push that went on moving the view after the fall had taken
    // it.
    EntityPush::exe(*piece(0, 2), 4);
    // On its way back from the push when the fall takes it.
    runFor(0.25);
    Fall::ins().exe();
    runFor(2);
    EXPECT_EQ(drawn(1, 3), ".\n1\n2\n");
    expectViewsOnTheirCells();
}

TEST_F(PieceViewsTest, APieceJoltedAsItJumpsThroughAPortalStillHandsTheBoardBack) {
    const std::pair<const char*, void (*)(Entity&)> jolts[] = {
        {"a push", [](Entity& e) { EntityPush::exe(e, 2); }},
        {"a hit's bob",
         [](Entity& e) {
             // The piece is marked as being hit before the shake is played.
             e.presentation.hitAnim = true;
             EntityAnimPlay::shake(e);
         }},
    };
    for (const auto& [what, jolt] : jolts) {
        fresh();
        layDrawn("2.");
        for (const Coord end : {Coord{0, 0}, Coord{1, 0}}) {
            Cell& cell = at(end.x, end.y);
            cell.presentation.root = Engine::Node::create("cell", MapNode::ins().entityLayer0);
            cell.presentation.root->setPosition(cell.presentation.localPos);
        }
        // The manager is a singleton and a portal holds pointers to cells, so each round starts
        // and ends with an empty list.
        PortalMgr::ins().data.clear();
        Portal& portal = *PortalMgr::ins().data.emplace_back(std::make_unique<Portal>(Portal{&at(0, 0), &at(1, 0)}));
        for (PortalPresentation::Port* port : {&portal.presentation.port1, &portal.presentation.port2}) {
            port->root = Engine::Node::create("port", MapNode::ins().bg);
            port->mask = Engine::Node::create("mask", port->root);
        }
        idleLevel(10);
        // idleLevel has just switched input on. It is switched off again so that the last check
        // can only pass through the request made to FlowViews below.
        touch().setEnabled(false);
        Entity& jumper = *piece(0, 0);
        jolt(jumper);
        // Short enough that the jolt is still running when the piece jumps from (0,0) to the empty
        // cell (1,0).
        runFor(0.05);
        ASSERT_EQ(PortalSys::update(), std::vector<Entity*>{&jumper}) << what;
        runFrames(1);
        FlowViews::ins().touch(true);
        runFor(1);
        expectViewsOnTheirCells();
        // The picture is a node of its own beside the view's root, and a jolt may move or tilt
        // either, so both have to end straight.
        const Engine::NodeRef& picture = jumper.presentation.main;
        EXPECT_NEAR(glm::length(picture->position()), 0, tolerance) << what;
        for (const Engine::NodeRef& node : {jumper.presentation.root, picture})
            EXPECT_NEAR(glm::length(node->rotation()), 0, tolerance) << what << " leaves the piece tilted";
        EXPECT_TRUE(touchOn()) << what;
        PortalMgr::ins().data.clear();
    }
}

TEST_F(PieceViewsTest, InputComesBackOnlyOnceEveryPieceHasComeToRest) {
    const std::pair<const char*, void (*)(Entity&)> motions[] = {
        {"a push", [](Entity& e) { EntityPush::exe(e, 2); }},
        {"a glide home",
         [](Entity& e) {
             const Engine::NodeRef& view = e.presentation.root;
             const Vec3 home = view->position();
             // Lifts the view and lets it glide back for 0.4 s, a motion started outside the rules
             // that input must wait for all the same.
             view->setPosition(home + Vec3(0, 78, 0));
             Engine::moveTo(view, home, 0.4f);
         }},
    };
    for (const auto& [what, motion] : motions) {
        fresh();
        layDrawn("12\n21");
        idleLevel(10);
        touch().setEnabled(false);
        motion(*piece(0, 0));
        runFrames(1);
        // The rules hand the board back while the piece still moves.
        FlowViews::ins().touch(true);
        EXPECT_FALSE(touchOn()) << what;
        // One frame and 0.3 s into the motion input is still off; a further 0.2 s outlasts the
        // glide's 0.4 s and the push.
        runFor(0.3);
        EXPECT_FALSE(touchOn()) << what;
        runFor(0.2);
        EXPECT_TRUE(touchOn()) << what;

        // Switched off while it waits, it stays off.
        motion(*piece(1, 1));
        runFrames(1);
        FlowViews::ins().touch(true);
        // The second call has to cancel the waiting request. The 0.6 s that follow are longer than
        // either motion, so a request left alive would have switched input on.
        FlowViews::ins().touch(false);
        runFor(0.6);
        EXPECT_FALSE(touchOn()) << what;
    }
}

TEST_F(PieceViewsTest, BeltsAndPortalsAreHeardOnceForEachShiftAndEachFallNotForEachPiece) {
    const HeardClips heard(Sound::ins().sound);
    // The limiter belongs to a singleton, so its entries from earlier plays are dropped before
    // counting.
    Sound::ins().limit.data.clear();
    LevelSounds::bind();
    const auto times = [&](const char* clip) { return heard.times(clip); };

    // Two belts moving on in the same step.
    layDrawn("123\n456");
    Conveyor belts[2];
    for (int y = 0; y < 2; ++y) {
        belts[y].type = Conveyor::Type::Loop;
        for (int x = 0; x < 3; ++x) belts[y].elems.push_back({&at(x, y), {}});
    }
    for (Conveyor& belt : belts) ConveyorSys::handle(belt);
    runFor(0.3);
    EXPECT_EQ(times("Game/audio/sound/entity/Feed/conveyor"), 1);
    // No frame runs between this call and the check, so the sound has to start with the shift
    // itself.
    ConveyorSys::handle(belts[0]);
    EXPECT_EQ(times("Game/audio/sound/entity/Feed/conveyor"), 2) << "the next shift";

    // A column of pieces streams through a portal, one piece a step.
    fresh();
    layDrawn("1..\n2..\n3..\n...");
    PortalMgr::ins().data.clear();
    // Column 0 drains through (0,0) and comes out at (2,2), from where the pieces fall on down
    // column 2.
    PortalMgr::ins().data.emplace_back(std::make_unique<Portal>(Portal{&at(0, 0), &at(2, 2)}));
    Fall::ins().exe();
    runFor(1.5);
    int passed = 0;
    for (int y = 0; y < 4; ++y) passed += piece(2, y) ? 1 : 0;
    // With fewer than two pieces through, a single sound would not tell one per fall from one per
    // piece.
    ASSERT_GE(passed, 2);
    EXPECT_EQ(times("Game/audio/sound/entity/Feed/portal"), 1);
    PortalMgr::ins().data.clear();
    // The fixture's destructor does not undo this binding, so the test does it itself.
    LevelSounds::unbind();
}
