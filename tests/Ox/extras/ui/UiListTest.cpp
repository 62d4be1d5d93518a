/*
 * Fills a list from its template item and checks places, content size and the reuse of items.
 * SetItemCount grows or shrinks the list, parking the surplus under the same content node, and
 * Arrange lays out what the list holds. The column and row tests differ in how they treat a hidden
 * item: the column closes the gap, while the row keeps it.
 */
#include "Ox/extras/ui/UiList.h"

#include <gmock/gmock.h>

#include "support/UiTest.h"

using namespace Engine;

namespace {

class UiListTest : public UiTest {
protected:
    // Hidden items are included, so the result has one entry for each item of the list.
    std::vector<float> places(bool alongX) const {
        std::vector<float> at;
        for (const NodeRef& item : list.Items) at.push_back(alongX ? item->position().x : item->position().y);
        return at;
    }

    Ox::UiList list;
};

} // namespace

TEST_F(UiListTest, AColumnStacksShownItemsDownFromTheTemplateAndReusesParkedOnes) {
    const NodeRef canvas = build(R"(<node name="List" size="300,400"><node name="Content" size="300,0">
        <node name="Item" size="100,40" pos="0,-10"/></node></node>)");
    list.Init(canvas->find("List"));
    const NodeRef content = canvas->find("List/Content");
    EXPECT_FALSE(content->find("Item")->isActive());

    list.SetItemCount(3);
    // Each step is the item's height of 40 plus a gap of 5, starting at the template's -10.
    EXPECT_THAT(places(false), testing::ElementsAre(-10, -55, -100));
    // The height is the offset 10 plus 3 steps of 45.
    EXPECT_EQ(content->sizeDelta(), Vec2(0, 145));

    list.SetItemCount(5);
    const std::vector<NodeRef> made = list.Items;
    list.SetItemCount(2);
    EXPECT_FALSE(made[4]->isActive());
    EXPECT_EQ(made[4]->parent(), content);
    list.SetItemCount(4);
    EXPECT_THAT(list.Items, testing::ElementsAre(made[0], made[1], made[2], made[3]));
    // The template and five made items remain; one of them is parked.
    EXPECT_EQ(content->childCount(), 6);

    list.RemoveAt(1);
    // Removing does not move the others until the list is arranged.
    EXPECT_EQ(made[2]->position().y, -100);
    list.Items[0]->setActive(false);
    list.Arrange(true);
    runFor(0.6);
    // The hidden first item takes no room, so the next shown one starts at -10 as well.
    EXPECT_THAT(places(false), testing::ElementsAre(-10, -10, -55));
    EXPECT_EQ(content->sizeDelta(), Vec2(0, 100));
}

TEST_F(UiListTest, ARowGivesEveryItemTheRoomOfTheTemplatesSizeChild) {
    const NodeRef canvas = build(R"(<node name="Content" size="0,100"><node name="Item" size="100,100" pos="20,0">
        <node name="Size" size="60,30"/></node></node>)");
    list.Init(canvas);
    list.Mode = Ox::UiList::ArrangeMode::Horizontal;
    list.ItemInterval = 10;
    list.SetItemCount(3);
    list.Items[1]->setActive(false);
    list.Arrange(false);
    // The Size child's 60 plus the interval of 10 gives steps of 70, for the hidden item too.
    EXPECT_THAT(places(true), testing::ElementsAre(20, 90, 160));
    // The width is 20 plus 3 steps of 70.
    EXPECT_EQ(canvas->find("Content")->sizeDelta(), Vec2(230, 0));
}
