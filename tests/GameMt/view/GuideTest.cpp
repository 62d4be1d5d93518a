/*
 * Runs a guided level and checks which touches the tutorial lets through and what it shows for a
 * step. settle starts the level and waits until a step is active; the tests then move by script or
 * call the guide directly and ask touch whether a drag or tap may pass. Guide, the HUD and the
 * player are singletons, so a test sees the same state that the running level uses.
 */
#include <gmock/gmock.h>

#include "GameMt/rules/Param.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/snapshot/Record.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/guide/Guide.h"
#include "GameMt/view/level/Init.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace GameMt;

namespace {

/// The guided level: its first step allows only the drag of (5, 4) onto (5, 5), its second ends on a tap.
constexpr const char* GuidedLevel = "001";

class GuideTest : public GameTest {
protected:
    void settle() {
        start({}, GuidedLevel);
        game->wait(Init::StartDelaySeconds + 2);
        ASSERT_TRUE(guide.item);
    }

    static int movesUsed() { return PlayerMgr::ins().local.step.elapsed(); }

    // Two coordinates stand for a drag from the first to the second, one for a tap.
    static bool allows(std::initializer_list<Coord> coords) {
        return Guide::ins().touch(std::span<const Coord>(coords.begin(), coords.size()));
    }

    bool shown(const char* path) const { return guide.root->find(path)->isShown(); }

    Guide& guide = Guide::ins();
};

// Takes the place of a real HUD button, so the pointer can be tested on a node whose neighbours
// are known.
struct FakePropButton : Ui::UiPropButton {
    PropType propType() const override { return PropType::Hammer; }
    void showBlockade(const std::string&) override {}
    NodeRef buttonRoot() const override { return node; }
    NodeRef node;
};

} // namespace

TEST_F(GuideTest, ThePropPointerLiftsItsButtonUntilThePlayerActs) {
    settle();
    Ui::UiMain& hud = Ui::UiMain::ins();
    const NodeRef bar = hud.root->find("Prop");
    // Siblings on both sides make the index check strict: a button merely appended on its return
    // would land behind After.
    Node::create("Before", bar);
    FakePropButton button;
    button.node = Node::create("Button", bar);
    Node::create("After", bar);
    const int index = button.node->siblingIndex();
    // The HUD keeps a plain pointer to this local button, which is why the list is emptied before
    // the test ends.
    hud.propButtons = {&button};

    guide.prop.exe(0, "Tap the hammer");
    EXPECT_EQ(button.node->parent(), hud.highLight.root);
    EXPECT_TRUE(hud.highLight.root->isShown());
    EXPECT_TRUE(shown("Anim/PropIndicator"));
    EXPECT_FALSE(shown("Anim/SwipeUp"));
    EXPECT_TRUE(shown("Descr"));
    EXPECT_EQ(guide.description.txt->text(), "Tap the hammer");
    EXPECT_EQ(guide.description.root->worldPosition(), guide.prop.propDescrPos->worldPosition());

    guide.act();
    EXPECT_EQ(button.node->parent(), bar);
    EXPECT_EQ(button.node->siblingIndex(), index);
    EXPECT_FALSE(hud.highLight.root->isActive());
    EXPECT_FALSE(shown("Descr"));
    EXPECT_FALSE(shown("Anim"));

    // A button beyond the bar is no mark; the text still shows.
    guide.prop.exe(3, "Nothing there");
    EXPECT_FALSE(hud.highLight.root->isActive());
    EXPECT_TRUE(shown("Descr"));
    hud.propButtons.clear();
}

TEST_F(GuideTest, TheFirstStepAllowsItsMoveAloneAndShowsHoleHandAndText) {
    settle();
    EXPECT_TRUE(shown("Cell/bg"));
    EXPECT_EQ(guide.cellCover.root->find("maskCell")->name, "maskCell");
    EXPECT_TRUE(shown("Anim/SwipeUp"));
    EXPECT_TRUE(shown("Descr"));
    EXPECT_FALSE(shown("Click"));

    struct Case {
        const char* name;
        std::vector<Coord> coords;
        bool allowed;
    };
    const Case cases[] = {
        {"the step's drag", {{5, 4}, {5, 5}}, true},
        {"the same cells the other way", {{5, 5}, {5, 4}}, false},
        {"another drag", {{3, 5}, {3, 6}}, false},
        {"a tap on the first cell", {{5, 4}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(guide.touch(c.coords), c.allowed);
    }

    // The reversed drag is played by script here and must spend no move, leaving the step in
    // force.
    game->run("swap 5 5 5 4\nwait 1");
    EXPECT_EQ(movesUsed(), 0);
    EXPECT_TRUE(shown("Descr"));

    game->run("swap 5 4 5 5");
    EXPECT_FALSE(shown("Descr"));
    EXPECT_FALSE(shown("Cell/bg"));
    // The second step waits for a tap on Click, not a move, so the count stays at 1 and afterwards
    // a drag elsewhere passes.
    game->run("until Guide/Click\ntap Guide/Click");
    EXPECT_EQ(movesUsed(), 1);
    EXPECT_FALSE(shown("Click"));
    EXPECT_FALSE(shown("Descr"));
    EXPECT_TRUE(allows({{1, 1}, {1, 2}}));
}

TEST_F(GuideTest, AFlowThatSpendsNoMoveEndsTheRestriction) {
    settle();
    ASSERT_FALSE(allows({{3, 5}, {3, 6}}));
    // What a prop that changes the board runs.
    Flow::ins().exe();
    game->wait(3);
    EXPECT_EQ(movesUsed(), 0);
    EXPECT_TRUE(allows({{3, 5}, {3, 6}}));
    EXPECT_TRUE(allows({{4, 4}}));
}

TEST_F(GuideTest, AnUndoPastALeadingStepEndsItsRestriction) {
    settle();
    GuideData::Item second;
    // The replaced second step allows just (1, 1) onto (1, 2), so after one move the board is
    // still restricted and the undo has something to lift.
    second.cellOperationOrder = std::vector<Coord>{{1, 1}, {1, 2}};
    GuideData::ins().data[GuidedLevel][1] = second;
    game->run("swap 5 4 5 5\nwait 3");
    ASSERT_EQ(movesUsed(), 1);
    ASSERT_FALSE(allows({{3, 5}, {3, 6}}));

    Rollback::recover();
    // The move count is back at 0, yet the first step's restriction does not return: a drag it had
    // refused now passes.
    EXPECT_EQ(movesUsed(), 0);
    EXPECT_TRUE(allows({{3, 5}, {3, 6}}));
}

TEST_F(GuideTest, NoStepBeginsOnceTheLevelIsOver) {
    settle();
    // Emptied first, so that an item found afterwards could come from stepBegin alone.
    guide.item = nullptr;
    guide.steps.clear();
    GameRet::ins().ret = GameRetType::Win;
    guide.stepBegin();
    EXPECT_FALSE(guide.item);
    GameRet::ins().reset();
}

TEST_F(GuideTest, ALevelWithoutATutorialNeverRestrictsEvenAfterAGuidedOne) {
    settle();
    // The id is swapped while the guided level's step is still held, so init has to drop the old
    // data itself.
    Param::ins().id = "../level_test/mech_swap";
    guide.init();
    guide.stepBegin();
    EXPECT_FALSE(guide.data);
    EXPECT_TRUE(allows({{3, 5}, {3, 6}}));
    EXPECT_TRUE(allows({{4, 4}}));
}
