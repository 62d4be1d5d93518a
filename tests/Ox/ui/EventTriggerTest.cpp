/*
 * Attaches the pointer and drag triggers to one node, lets each hook write a mark, and checks the
 * order of the marks over a whole gesture.
 */
#include "Ox/ui/EventTrigger.h"

#include "support/UiTest.h"

using namespace Engine;

namespace {

class EventTriggerTest : public UiTest {
protected:
    Ox::PointerAction note(std::string mark) {
        return [this, mark](const PointerEvent&) { heard += mark; };
    }
};

} // namespace

TEST_F(EventTriggerTest, ATouchLayerHearsThePointerUpBeforeTheDragEnds) {
    const NodeRef layer = build(R"(<node name="Touch" size="400"/><node name="Idle" size="100" pos="0,300"/>)");
    const auto pointer = layer->find("Touch")->add<Ox::EventTriggerPointer>();
    const auto dragged = layer->find("Touch")->add<Ox::EventTriggerDrag>();
    pointer->onPointerEnter = note("[");
    pointer->onPointerDown = note("d");
    pointer->onPointerUp = note("u");
    pointer->onPointerExit = note("]");
    dragged->onDrag = note("m");
    dragged->onEndDrag = note("e");
    // A hook may take itself away while it runs.
    dragged->onBeginDrag = [this, dragged](const PointerEvent&) {
        heard += "b";
        dragged->onBeginDrag = {};
    };
    // This trigger has no hooks set, so the tap on it must pass without a call.
    layer->find("Idle")->add<Ox::EventTriggerPointer>();

    Pointer::press({0, 0});
    Pointer::move({30, 0});
    Pointer::move({60, 0});
    Pointer::release({60, 0});
    tap({0, 300});
    // The release at x 60 is still inside the layer; the exit comes when the pointer goes to y 300
    // for the tap.
    EXPECT_EQ(heard, "[dbmmue]");

    heard.clear();
    drag({0, 0}, {0, 100});
    // There is no b, since that hook removed itself, and no exit, since y 100 is within the layer.
    EXPECT_EQ(heard, "[dmue");
}
