/*
 * Taps through a checkbox, a radio group and a drop-down and compares the visible flags, the
 * stored selection and the callbacks. Each widget is bound to named nodes of a small markup tree
 * by Init, so the names in the markup are part of what is tested. The tests also set selections
 * from code, where the widgets differ: the checkbox and the radio group stay silent, while the
 * drop-down reports the change. The drop-down contains a radio group and adds the moving of its
 * menu and the copying of the chosen text.
 */
#include <gmock/gmock.h>

#include "Engine/ui/Text.h"
#include "Ox/extras/ui/UiCheckbox.h"
#include "Ox/extras/ui/UiComboBox.h"
#include "Ox/extras/ui/UiRadio.h"
#include "support/UiTest.h"

using namespace Engine;

namespace {

class SelectionWidgetsTest : public UiTest {
protected:
    NodeRef canvas;
};

} // namespace

TEST_F(SelectionWidgetsTest, ACheckboxStartsUncheckedAndEachClickFlipsIt) {
    canvas = build(R"(<node name="Box" size="80"><node name="CheckFlag" size="40"/>
        <button name="Hit" stretch="0"/></node>)");
    Ox::UiCheckbox box;
    box.Init(canvas->find("Box"));
    box.OnClick = [this](bool checked) { heard += checked ? "on " : "off "; };
    const NodeRef flag = canvas->find("Box/CheckFlag");
    EXPECT_FALSE(box.IsChecked());
    EXPECT_FALSE(flag->isActive());

    // The tap goes to the centre of the box, where the stretched button receives it.
    tap(canvas->find("Box"));
    EXPECT_TRUE(flag->isActive());
    tap(canvas->find("Box"));
    EXPECT_EQ(heard, "on off ");
    EXPECT_FALSE(flag->isActive());

    box.SetCheck(true);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_TRUE(flag->isActive());
    // Setting the check from code moves the flag but does not call OnClick.
    EXPECT_EQ(heard, "on off ");
}

TEST_F(SelectionWidgetsTest, ARadioGroupSelectsOneItemAndTellsEveryClick) {
    canvas = build(R"(<node name="Radio">
        <button name="Apple" size="80" pos="-100,0"><node name="Mark"><node name="CheckFlag"/></node></button>
        <button name="Plain" size="80"/>
        <button name="Pear" size="80" pos="100,0"><node name="CheckFlag"/></button></node>)");
    Ox::UiRadio radio;
    radio.Init(canvas->find("Radio"));
    radio.OnCheckedChanged = [this](int index) { heard += std::to_string(index); };
    // Plain has no CheckFlag below it and is not an item, so Pear gets index 1. Apple's flag
    // counts although it sits one level deeper.
    ASSERT_EQ(radio.Items().size(), 2u);
    EXPECT_EQ(radio.Items()[1].Root->name, "Pear");
    const auto flagShown = [&](int item) { return radio.Items()[item].CheckFlag->isActive(); };
    EXPECT_EQ(radio.SelectedItemIndex(), -1);

    tap(canvas->find("Radio/Pear"));
    tap(canvas->find("Radio/Plain"));
    tap(canvas->find("Radio/Pear"));
    // Both taps on Pear are told, the second one without unselecting it, and the tap on Plain adds
    // nothing.
    EXPECT_EQ(heard, "11");
    EXPECT_EQ(radio.SelectedItemName(), "Pear");
    EXPECT_TRUE(flagShown(1));

    tap(canvas->find("Radio/Apple"));
    EXPECT_EQ(radio.SelectedItemIndex(), 0);
    EXPECT_TRUE(flagShown(0));
    EXPECT_FALSE(flagShown(1));

    // A name that belongs to no item leaves the selection as it was.
    radio.Select("Plain");
    EXPECT_EQ(radio.SelectedItemIndex(), 0);
    radio.Select("Pear");
    EXPECT_EQ(radio.SelectedItemIndex(), 1);
    // With two items, index 2 is one past the end. The old selection is already cleared when the
    // exception leaves, so a caller that catches it finds -1 and no flag shown.
    EXPECT_THROW(radio.Select(2), std::out_of_range);
    EXPECT_EQ(radio.SelectedItemIndex(), -1);
    EXPECT_EQ(radio.SelectedItemName(), std::nullopt);
    EXPECT_FALSE(flagShown(0) || flagShown(1));
    // Two taps on Pear and one on Apple give 110; none of the Select calls adds to it.
    EXPECT_EQ(heard, "110");
}

TEST_F(SelectionWidgetsTest, ADropDownOpensAboveEverythingAndKeepsItsChoiceInTheHeader) {
    canvas = build(R"(<node name="Form"><node name="Combo" size="200,60" pos="0,300">
          <node name="Header" stretch="0">
            <button name="Normal" stretch="0"><text name="Text" text="?"/></button>
            <button name="Pressed" stretch="0"><text name="Text" text="?"/></button></node>
          <node name="Menu" size="200,300" pos="0,-200">
            <button name="btnHide" size="40" pos="80,120"/>
            <node name="Items" stretch="0">
              <button name="Tea" size="200,60" pos="0,30"><node name="CheckFlag"/><text name="Label" text="Green tea"/>
              </button>
              <button name="Cake" size="200,60" pos="0,-50"><node name="CheckFlag"/>
                <text name="Label" text="Cheesecake"/></button></node></node></node></node>
        <image name="Cover" size="600"/>)");
    const NodeRef combo = canvas->find("Form/Combo");
    Ox::UiComboBox box;
    box.Init(combo);
    box.OnCheckedChanged = [this](int index) { heard += std::to_string(index); };
    const NodeRef menu = combo->find("Menu");
    const Vec3 menuAt = menu->worldPosition();
    EXPECT_FALSE(menu->isActive());
    // Init replaces the placeholder from the markup, since nothing is chosen yet.
    EXPECT_EQ(box.Header.txt1->text(), "");

    tap(combo->find("Header/Normal"));
    // Opening moves the menu out of the form to the end of the canvas, because as a child of the
    // form it would be drawn under the cover. Its world position must survive the change of
    // parent.
    EXPECT_EQ(menu->parent(), canvas);
    EXPECT_EQ(menu->siblingIndex(), canvas->childCount() - 1);
    EXPECT_EQ(menu->worldPosition(), menuAt);
    EXPECT_TRUE(menu->isShown());
    EXPECT_TRUE(combo->find("Header/Pressed")->isActive());
    EXPECT_FALSE(combo->find("Header/Normal")->isActive());

    // Drawn above the cover, the menu takes the tap.
    tap(menu->find("Items/Cake"));
    EXPECT_EQ(heard, "1");
    EXPECT_EQ(box.SelectedIndex, 1);
    // The name is that of the item's node, while both header buttons show the text of its label.
    EXPECT_EQ(box.SelectedName, "Cake");
    EXPECT_EQ(box.Header.txt1->text(), "Cheesecake");
    EXPECT_EQ(box.Header.txt2->text(), "Cheesecake");
    // Choosing an item leaves the menu open; closing is a separate step.
    EXPECT_TRUE(menu->isShown());

    tap(menu->find("btnHide"));
    EXPECT_EQ(menu->parent(), combo);
    EXPECT_FALSE(menu->isActive());
    EXPECT_EQ(menu->worldPosition(), menuAt);
    EXPECT_TRUE(combo->find("Header/Normal")->isActive());

    tap(combo->find("Header/Normal"));
    // The open menu reaches up to y 250 and the header starts at 270, so the pressed button can
    // still be tapped and closes the menu as well.
    tap(combo->find("Header/Pressed"));
    EXPECT_EQ(menu->parent(), combo);
    EXPECT_FALSE(menu->isActive());

    // An unknown name is ignored and keeps Cake, without a call.
    box.SetSelectedName("Scone");
    EXPECT_EQ(heard, "1");
    EXPECT_EQ(box.SelectedIndex, 1);
    // A known name is reported like a tap, also while the menu is closed, and updates the header
    // and the flag.
    box.SetSelectedName("Tea");
    EXPECT_EQ(heard, "10");
    EXPECT_EQ(box.SelectedName, "Tea");
    EXPECT_EQ(box.Header.txt2->text(), "Green tea");
    EXPECT_TRUE(box.Menu.Radio.Items()[0].CheckFlag->isActive());
}
