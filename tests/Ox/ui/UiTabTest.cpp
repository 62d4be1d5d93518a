/*
 * Binds a UiTab to a bar of headers and a set of pages, then selects tabs by tap and in code. The
 * checks read which marks and pages are active, and `heard` collects the indices told to the
 * selection listener.
 */
#include "Ox/ui/UiTab.h"

#include "support/UiTest.h"

using namespace Engine;

namespace {

class UiTabTest : public UiTest {
protected:
    void SetUp() override {
        // A is itself a button, B holds one in a child, and Separator has an Active mark but no
        // button, so it must not count as a tab.
        root = build(R"(<node name="Debug"><node name="Bar"><node name="Header">
            <button name="A" size="100" pos="-200,0"><node name="Active"/><node name="Deactive"/></button>
            <node name="Separator"><node name="Active"/></node>
            <node name="B" size="100" pos="200,0"><button name="Hit" stretch="0"/>
              <node name="Active"/><node name="Deactive"/></node></node></node>
            <node name="Pages"><node name="Rules"/><node name="Board"/></node></node>)")
                   ->find("Debug");
        tab.Init(root);
        // Added after `Init`, so the selection of the first tab is not in `heard`.
        tab.Header.OnSelectChanged.add([this](int index) { heard += std::to_string(index); });
    }

    bool shows(std::string_view path) const { return root->find(path)->isActive(); }

    NodeRef root;
    Ox::UiTab tab;
};

} // namespace

TEST_F(UiTabTest, TheFirstTabIsSelectedAndChildrenWithoutAButtonAreNoTabs) {
    ASSERT_EQ(tab.Header.Items.size(), 2u);
    EXPECT_EQ(tab.Header.Items[1].Root, root->find("Bar/Header/B"));
    // The index counts tabs, not children: B is the third child of Header but the second tab.
    EXPECT_EQ(tab.Header.Items[1].Index, 1);
    EXPECT_EQ(tab.Header.CurrentItem().Root->name, "A");
    EXPECT_TRUE(shows("Bar/Header/A/Active"));
    EXPECT_FALSE(shows("Bar/Header/A/Deactive"));
    EXPECT_FALSE(shows("Bar/Header/B/Active"));
    EXPECT_TRUE(shows("Pages/Rules"));
    EXPECT_FALSE(shows("Pages/Board"));
}

TEST_F(UiTabTest, ClickingAnotherTabShowsItsPageAloneAndClickingTheCurrentOneDoesNothing) {
    tap(root->find("Bar/Header/A"));
    EXPECT_EQ(heard, "");

    tap(root->find("Bar/Header/B"));
    EXPECT_EQ(heard, "1");
    EXPECT_EQ(tab.Header.CurrentIndex, 1);
    EXPECT_TRUE(shows("Bar/Header/B/Active"));
    EXPECT_FALSE(shows("Bar/Header/A/Active"));
    EXPECT_TRUE(shows("Bar/Header/A/Deactive"));
    EXPECT_FALSE(shows("Pages/Rules"));
    EXPECT_TRUE(shows("Pages/Board"));
}

TEST_F(UiTabTest, SelectingInCodeTellsNoListenerAndAnIndexOutsideFails) {
    tab.SetCurrentPage(1);
    EXPECT_TRUE(shows("Pages/Board"));
    EXPECT_EQ(tab.Header.CurrentIndex, 1);
    EXPECT_EQ(heard, "");
    // With two tabs the valid indices are 0 and 1. The failed call must leave page 1 showing.
    EXPECT_THROW(tab.SetCurrentPage(2), std::out_of_range);
    EXPECT_TRUE(shows("Pages/Board"));
}
