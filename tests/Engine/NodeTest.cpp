/*
 * Checks the scene graph and its interface parts by building small markup scenes, feeding them
 * pointer events and frames, and reading back positions, hits and a log of callback marks. The
 * tests go through build(), which hangs their nodes under one canvas, and then look nodes up by
 * path. Pointer input acts at once, while animation and the final removal of destroyed nodes need
 * frames. The number and place of the runFrames and runFor calls is therefore part of what is
 * tested.
 */
#include <gmock/gmock.h>

#include "Engine/Components.h"
#include "Engine/anim/Animator.h"
#include "Engine/render/TileMap.h"
#include "Engine/scene/NodeBuilder.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/ScrollView.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

// Converting to Vec2 lets one matcher take both 2D sizes and 3D positions; z is dropped, so depth
// goes unchecked.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f; }

class NodeTest : public EngineTest {
protected:
    /// Builds the nodes under a canvas.
    NodeRef build(std::string_view nodes) {
        registerEngineComponents();
        writeData("t.xml", fmt::format("<canvas>{}</canvas>", nodes));
        const NodeRef canvas = Node::create("Canvas");
        // The canvas element describes the node just created, so the given nodes become its direct
        // children and paths in the tests start below it.
        buildNode(*canvas, Markup(data).load(data / "t.xml"));
        return canvas;
    }

    // No frame runs between the two calls, so several taps can fall within one frame.
    static void tap(Vec2 at) {
        Pointer::press(at);
        Pointer::release(at);
    }

    // Callbacks append marks here, so one comparison shows which of them ran, how often and in
    // what order.
    std::string heard;
};

} // namespace

TEST_F(NodeTest, RectanglesFollowTheirParent) {
    const NodeRef box = build(R"(<node name="Box" size="200,100" pos="10,0" scale="2">
        <node name="Corner" anchor="topRight" pos="-5,-5"/><node name="Fill" stretch="10,0,30,20"/></node>)")
                            ->find("Box");
    // Corner lies 5 in from the top right of a 200 by 100 box, at local (95, 45); doubled by the
    // scale and moved by 10 it lands at (200, 90).
    EXPECT_THAT(box->find("Corner")->worldPosition(), IsAt(200, 90));
    // No frame follows the resize, so dependent rectangles must be right as soon as they are read.
    // Fill is inset by 10 left, 30 right and 20 at the top: 360 by 80, unscaled. Its local minimum
    // (-190, -50) becomes (-370, -100) in the world.
    box->setSize({400, 100});
    EXPECT_THAT(box->find("Corner")->worldPosition(), IsAt(400, 90));
    EXPECT_THAT(box->find("Fill")->worldRect().min, IsAt(-370, -100));
    EXPECT_THAT(box->find("Fill")->size(), IsAt(360, 80));
}

TEST_F(NodeTest, ReparentingKeepsLocalOrWorldPlacement) {
    const NodeRef canvas = build(R"(<node name="A" pos="100,0" rot="20,30,90" scale="2"/><node name="B" pos="1,2"/>)");
    const NodeRef moved = canvas->find("B");
    // A point away from the origin also shifts when rotation or scale is lost, so it tests the
    // whole transform.
    const Vec3 tip = moved->toWorld({5, 6, 7});
    moved->setParent(canvas->find("A"), Keep::World);
    EXPECT_LT(glm::distance(moved->toWorld({5, 6, 7}), tip), 0.01f);

    const Vec3 local = moved->position();
    moved->setParent(canvas);
    EXPECT_EQ(moved->position(), local);
    // The canvas is already the parent of the moved node, so this would close a loop in the tree.
    EXPECT_THROW(canvas->setParent(moved), std::logic_error);
}

TEST_F(NodeTest, DestructionWaitsForTheEndOfTheFrame) {
    const NodeRef canvas = build(R"(<node name="A"><button name="B"/></node>)");
    const Ref<Button> button = canvas->get<Button>("A/B");
    // Parent and child are both marked, and neither call may upset the other. Both still answer
    // until the frame ends, path included; then only the canvas is left to count.
    canvas->find("A")->destroy();
    button->node()->destroy();
    EXPECT_EQ(button->node()->path(), "Canvas/A/B");
    runFrames(1);
    EXPECT_FALSE(button);
    EXPECT_THROW(button->click(), DeadHandle);
    EXPECT_EQ(Node::liveCount(), 1);
}

TEST_F(NodeTest, AMisspeltAttributeIsAnError) { EXPECT_THROW(build("<node szie='3'/>"), ContentError); }

TEST_F(NodeTest, AListenerMayDestroyItsButtonReplaceItselfOrFail) {
    const NodeRef node = build(R"(<button name="B" size="100"/>)")->find("B");
    node->onClick([node, this] {
        // Clearing the list drops the listener that is running, yet the lines below still use its
        // captures, so the emission has to keep it alive. The run covers the listeners present at
        // the click: "b" is still heard, the new "x" is not.
        node->get<Button>()->onClick.clear();
        node->onClick([this] { heard += "x"; });
        node->destroy();
        heard += "a";
    });
    // An empty reference throws; the error is recorded and the next listener still runs.
    node->onClick([] { NodeRef()->setX(1); });
    node->onClick([this] { heard += "b"; });
    tap({0, 0});
    // The node is marked but not yet removed, and must already ignore this second tap.
    tap({0, 0});
    runFrames(1);
    EXPECT_EQ(heard, "ab");
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(NodeTest, AListenerMayTakeItsButtonOutAtOnceOrUseANodeThatDied) {
    const NodeRef canvas = build(R"(<button name="B" size="100"/><node name="Gone"/>)");
    const NodeRef button = canvas->find("B");
    const NodeRef gone = canvas->find("Gone");
    gone->destroy();
    runFrames(1);
    ASSERT_FALSE(gone);

    // The node leaves the tree in the middle of its own click, but its handle stays valid until
    // the frame ends, which is why the third listener can report "doomed".
    button->onClick([button] { button->detachAndDestroy(); });
    button->onClick([gone] { gone->setX(1); });
    button->onClick([this, button] { heard += button && button->isDestroyed() ? "doomed" : "?"; });
    tap({0, 0});
    runFrames(1);
    tap({0, 0});
    runFrames(1);
    EXPECT_EQ(heard, "doomed");
    EXPECT_FALSE(button);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(NodeTest, TheTopmostUnclippedNodeTakesThePointer) {
    const NodeRef canvas = build(R"(<button name="Under" size="400"/>
        <node name="Clip" size="100" clip="true"><button name="Over" size="300"/></node>
        <node name="Ghost" blocksPointer="false"><button size="400"/></node>)");
    // Over reaches 150 from the centre but its clip cuts it at 50, so (100, 0) falls to Under.
    // Ghost lies above both, and its blocksPointer setting holds for the button inside it too.
    EXPECT_EQ(Pointer::hitTest({0, 0}), canvas->find("Clip/Over"));
    EXPECT_EQ(Pointer::hitTest({100, 0}), canvas->find("Under"));
    EXPECT_FALSE(Pointer::hitTest({300, 0}));
}

TEST_F(NodeTest, ADimmerTakesThePointerSaveThroughItsHoles) {
    const NodeRef canvas = build(R"(<button name="A" size="100" pos="-200,0"/><button name="B" size="100" pos="200,0"/>
        <dimmer name="Shade" stretch="0" hit="true"><node name="Hole" size="120" pos="-200,0"/></dimmer>)");
    canvas->find("A")->onClick([this] { heard += "a"; });
    canvas->find("B")->onClick([this] { heard += "b"; });
    // The hole spans x from -260 to -140, so the first tap reaches A, while the shade takes the
    // next two.
    tap({-200, 0});
    tap({200, 0});
    tap({-200, 100});
    // Moving the hole counts at once, with no frame run: now A is covered and B is open.
    canvas->find("Shade/Hole")->setPosition(Vec2(200, 0));
    tap({-200, 0});
    tap({200, 0});
    EXPECT_EQ(heard, "ab");
    EXPECT_EQ(Pointer::hitTest({-200, 100}), canvas->find("Shade"));
}

TEST_F(NodeTest, ADisabledButtonLooksTheSameAndDoesNothingWhileAToggleFlips) {
    const NodeRef canvas = build(R"(<button name="Off" size="100" pos="-200,0" interactable="false"/>
        <button name="On" size="100" pos="200,0"/>
        <toggle name="T" size="100" pos="0,300"><node name="On"/><node name="Off"/></toggle>)");
    canvas->find("Off")->onClick([this] { heard += "x"; });
    const int removed = canvas->find("On")->onClick([this] { heard += "removed"; });
    canvas->find("On")->onClick([this] { heard += "a"; });
    canvas->get<Button>("On")->onClick.remove(removed);
    canvas->get<Toggle>("T")->onChanged.add([this](bool on) { heard += on ? "1" : "0"; });

    Pointer::press({-200, 0});
    // 0.2 seconds is enough for a shown press to reach its full amount of 1, as the enabled button
    // proves below.
    runFor(0.2);
    EXPECT_EQ(Button::shownPress().node, nullptr);
    Pointer::release({-200, 0});
    Pointer::press({200, 0});
    runFor(0.2);
    EXPECT_EQ(Button::shownPress().node, canvas->find("On").ptr());
    EXPECT_EQ(Button::shownPress().amount, 1);
    Pointer::release({200, 0});
    tap({0, 300});
    EXPECT_TRUE(canvas->find("T/On")->isActive());
    EXPECT_FALSE(canvas->find("T/Off")->isActive());
    tap({0, 300});
    EXPECT_EQ(heard, "a10");
    EXPECT_FALSE(canvas->find("T/On")->isActive());
}

TEST_F(NodeTest, ATileMapNamesItsCellsAndPlacesTheirCentres) {
    const auto map = build(R"(<tileMap name="Map" cell="100,50" first="-1,-2" legend="s=Shop k=Kitchen" pos="10,20">
        .kk
        ss
        </tileMap>)")
                         ->get<TileMap>("Map");
    // Rows read from the top down while "first" names the lowest left cell, so "ss" is row -2 and
    // ".kk" is row -1. The upper bound is exclusive: -1 + 3 columns = 2 and -2 + 2 rows = 0.
    EXPECT_EQ(map->boundsMin(), Vec2i(-1, -2));
    EXPECT_EQ(map->boundsMax(), Vec2i(2, 0));
    EXPECT_EQ(map->tileAt({-1, -2}), "Shop");
    EXPECT_EQ(map->tileAt({0, -2}), "Shop");
    EXPECT_EQ(map->tileAt({1, -2}), "");
    EXPECT_EQ(map->tileAt({-1, -1}), "");
    EXPECT_EQ(map->tileAt({1, -1}), "Kitchen");
    EXPECT_EQ(map->tileAt({5, 5}), "");
    // Cells form a diamond grid. The middle of this one is (2.5, -0.5), so x = (2.5 + 0.5) * 50 =
    // 150 and y = (2.5 - 0.5) * 25 = 50, before the map's own position is added.
    EXPECT_THAT(map->cellCenter({2, -1}), IsAt(10 + 150, 20 + 50));
}

TEST_F(NodeTest, PointerUpComesBeforeDragEnd) {
    const auto area = build(R"(<pointerArea name="A" size="400"/>)")->get<PointerArea>("A");
    for (auto [signal, mark] : {std::pair{&area->onDown, "d"},
                                {&area->onBeginDrag, "b"},
                                {&area->onDrag, "m"},
                                {&area->onUp, "u"},
                                {&area->onEndDrag, "e"}})
        signal->add([this, mark = mark](const PointerEvent&) { heard += mark; });
    Pointer::press({0, 0});
    Pointer::move({2, 0});
    Pointer::release({50, 0});
    EXPECT_EQ(heard, "dbmue");
}

TEST_F(NodeTest, AListScrollsWithoutClickingAndComesToRestAtItsEnd) {
    const auto list = build(R"(<scrollView name="List" size="200,300"><node name="Viewport" stretch="0" clip="true">
        <layout name="Content" flow="column" gap="10" fit="both" anchor="top" pivot="top">
        <repeat from="0" to="9"><button name="Item${i}" size="200,90"/></repeat></layout></node></scrollView>)")
                          ->get<ScrollView>("List");
    // Item1 spans y from 50 to -40 at rest, so the press at (0, 0) lands on it and would click it
    // if dragging did not cancel the click.
    list->content()->find("Item1")->onClick([this] { heard += "x"; });
    runFrames(1);
    // Ten items of 90 and nine gaps of 10 make 990.
    EXPECT_THAT(list->content()->size(), IsAt(200, 990));

    Pointer::press({0, 0});
    for (float y = 40; y <= 200; y += 40) {
        Pointer::move({0, y});
        runFrames(1);
    }
    Pointer::release({0, 200});
    // The finger moved the list by 200 at most, out of a range of 990 - 300 = 690. The glide must
    // cover the rest and stop with Item9 flush with the viewport's lower edge at -150.
    runFor(3);
    EXPECT_THAT(list->content()->find("Item9")->worldRect().min, IsAt(-100, -150));
    EXPECT_EQ(heard, "");
}

TEST_F(NodeTest, AFlungListGlidesOnAndSlowsToAStop) {
    const auto list = build(R"(<scrollView name="List" size="200,300"><node name="Viewport" stretch="0" clip="true">
        <layout name="Content" flow="column" fit="both" anchor="top" pivot="top">
        <repeat from="0" to="29"><node size="200,100"/></repeat></layout></node></scrollView>)")
                          ->get<ScrollView>("List");
    runFrames(1);
    const float start = list->content()->position().y;
    Pointer::press({0, -100});
    for (float y = -80; y <= 100; y += 30) {
        Pointer::move({0, y});
        runFrames(1);
    }
    Pointer::release({0, 100});
    // The finger covers 200, but its first 20 go into starting the drag, which leaves 180.
    const float released = list->content()->position().y;
    EXPECT_NEAR(released - start, 180, 1); // It follows the finger from where the drag began.
    runFor(0.3);
    const float gliding = list->content()->position().y;
    EXPECT_GT(gliding - released, 100);
    runFor(4);
    // The speed must become exactly 0. A normalized position strictly between the ends shows that
    // the list slowed down by itself and was not stopped by an edge.
    EXPECT_EQ(list->velocity, Vec2(0));
    EXPECT_GT(list->content()->position().y, gliding);
    EXPECT_GT(list->normalizedPosition().y, 0.01f);
    EXPECT_LT(list->normalizedPosition().y, 0.99f);
}

TEST_F(NodeTest, AGridWrapsAndSkipsHiddenChildren) {
    const NodeRef grid = build(R"(<layout name="G" flow="grid" size="250,0" gap="10" fit="height" justify="topLeft">
        <node size="100" active="false"/><repeat from="0" to="2"><node name="N${i}" size="100"/></repeat></layout>)")
                             ->find("G");
    runFrames(1);
    // Two cells and a gap take 210 of the 250 and a third would need 320, so three visible
    // children make two rows. From the left edge at -125 the column centres are -75 and 35. Were
    // the hidden child counted, N1 would open the second row.
    EXPECT_THAT(grid->size(), IsAt(250, 210));
    EXPECT_THAT(grid->find("N1")->position(), IsAt(35, 55));
    EXPECT_THAT(grid->find("N2")->position(), IsAt(-75, -55));
}

TEST_F(NodeTest, AFieldTakesTypingUntilATapElsewhere) {
    const auto field =
        build(R"(<inputField name="F" size="100"><text name="Text"/></inputField>)")->get<InputField>("F");
    tap({0, 0});
    InputField::focused()->type("a枫叶");
    // Backspace takes away a whole character, not one byte of its UTF-8 form.
    InputField::focused()->backspace();
    tap({300, 0});
    EXPECT_FALSE(InputField::focused());
    EXPECT_EQ(field->node()->get<Text>("Text")->text(), "a枫");
}

TEST_F(NodeTest, ClipsPlayChainAndReturnToRestInACopyToo) {
    const NodeRef original = build(R"(<node name="A"><node name="Body" pos="0,5"/><Animator default="Idle">
        <clip name="Idle" length="1" loop="true"/>
        <clip name="Hop" next="Idle" speedParam="Pace" blend="0">
          <track node="Body" move="0:0,0 1:0,100" ease="Linear"/><event time="0.25" name="e"/></clip>
        </Animator></node>)")
                                 ->find("A");
    const NodeRef copy = original->copy();
    const auto animator = copy->get<Animator>();
    animator->onEvent.add([this](const std::string& name) { heard += name; });
    animator->onEnd.add([this](const std::string& name) { heard += name; });
    // At speed 2, a quarter of a second is 0.5 of clip time: half of 100 on top of the rest
    // position 5 gives 55, and the event at clip time 0.25 has fired.
    animator->setFloat("Pace", 2);
    animator->setTrigger("Hop");
    runFor(0.25);
    // Clips must not depend on tweens, so this may not stop Hop halfway.
    killAllTweens();
    EXPECT_THAT(copy->find("Body")->position(), IsAt(0, 55));
    EXPECT_THAT(original->find("Body")->position(), IsAt(0, 5));

    runFor(0.5);
    EXPECT_EQ(heard, "eHop");
    EXPECT_EQ(animator->current(), "Idle");
    EXPECT_THAT(copy->find("Body")->position(), IsAt(0, 5));
}
