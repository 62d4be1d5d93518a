/*
 * Feeds pointer events to the drag helper and the touch area and checks where the target lands and
 * who hears what. The drag test moves a card through a separate full-size layer, first freely and
 * then only from a start area. The touch test stacks three listeners and records their calls as
 * letters in one string, so the order of delivery is checked along with the count.
 */
#include "Ox/extras/ui/PointerHooks.h"

#include <gmock/gmock.h>

#include "support/UiTest.h"

using namespace Engine;

namespace {

class PointerHooksTest : public UiTest {};

} // namespace

TEST_F(PointerHooksTest, ADraggedTargetKeepsItsOffsetToThePointerButOnlyFromInsideTheArea) {
    const NodeRef canvas = build(R"(<node name="Layer" size="700"/><image name="Card" size="100" pos="100,0"/>
        <node name="Start" size="100" pos="-200,0"/>)");
    const auto dragger = canvas->find("Layer")->add<Ox::UiDrag>();
    dragger->Target = canvas->find("Card");

    // The press is (-10, 10) from the card's centre at (100, 0), and keeping that offset puts the
    // card at (200, 50) on release.
    drag({90, 10}, {190, 60});
    EXPECT_EQ(dragger->Target->worldPosition(), Vec3(200, 50, 0));
    EXPECT_EQ(dragger->m_State, Ox::UiDrag::Idle);

    dragger->Area = canvas->find("Start");
    // The start area covers x from -250 to -150, so a press at 0 moves nothing.
    drag({0, 0}, {100, 100});
    EXPECT_EQ(dragger->Target->worldPosition(), Vec3(200, 50, 0));
    // This press is inside the area though far from the card, which still moves by the pointer's
    // 100.
    drag({-180, 0}, {-80, 0});
    EXPECT_EQ(dragger->Target->worldPosition(), Vec3(300, 50, 0));
}

TEST_F(PointerHooksTest, ATouchAreaReportsInItsOwnSpaceAndPassesEventsOnOnce) {
    const NodeRef canvas = build(R"(<pointerArea name="Below" size="400"/><node name="Lower" size="400"/>
        <node name="Upper" size="200" pos="100,0"/>)");
    const auto below = canvas->get<PointerArea>("Below");
    below->onDown.add([this](const PointerEvent&) { heard += "b"; });
    below->onUp.add([this](const PointerEvent&) { heard += "B"; });
    const auto lower = canvas->find("Lower")->add<Ox::Ui::UiTouchInput>();
    lower->onDown = [this](const auto&) { heard += "d"; };
    lower->onUp = [this](const auto&) { heard += "u"; };
    const auto upper = canvas->find("Upper")->add<Ox::Ui::UiTouchInput>();
    std::vector<Vec2> places;
    for (auto [callback, mark] :
         {std::pair{&upper->onDown, "D"}, {&upper->onMove, "M"}, {&upper->onUp, "U"}, {&upper->onOut, "O"}})
        *callback = [this, &places, mark = mark](const Ox::Ui::UiTouchInput::EventData& data) {
            heard += mark;
            places.push_back(data.pos);
        };

    Pointer::press({50, 20});
    // A second press while pressed is still passed on, but not reported.
    upper->pointerDown({.position = {50, 20}, .over = upper->node()});
    Pointer::move({60, 20});
    Pointer::release({60, 20});
    // The upper area passes the press on before it reports its own D. The extra press adds only a
    // b, since both touch areas are already pressed.
    EXPECT_EQ(heard, "dbDbuBU");
    // The upper area is centred at x 100, so 50 and 60 become -50 and -40.
    EXPECT_THAT(places, testing::ElementsAre(Vec2(-50, 20), Vec2(-40, 20)));

    heard.clear();
    Pointer::press({50, 20});
    Pointer::move({300, 20});
    Pointer::release({300, 20});
    // At x 300 the pointer is beyond the upper area's edge at 200, which ends the press with O,
    // and the later release brings no U.
    EXPECT_EQ(heard, "dbDO");
}
