/*
 * Opens the handbook from its HUD button and checks the grid of guest kinds and the detail beside
 * it. The grid tests follow which kinds are unlocked. The detail tests set the kind and call
 * refresh directly, without tapping a cell, and rewrite the config tables in place to reach cases
 * such as a kind with no preference or no unlock rule.
 */
#include "GameSim/ui/handbook/UiHandbook.h"

#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/text/StringTable.h"

#include "GameSim/ui/TipsFixture.h"

using namespace Engine;
using namespace GameSim;

namespace {

class HandbookTest : public TipsTest {
protected:
    // Waits half a second after the tap before it looks. The result is empty if no handbook
    // opened.
    Ref<UiHandbook> openHandbook() {
        game->tap(game->find("Right/btnHandbook"));
        game->wait(0.5);
        return UiMain::ins().root->firstBelow<UiHandbook>();
    }
    // Counts active rows, not the length of the list: rows beyond the present kind's dishes are
    // kept and switched off.
    static size_t shownRows(const UiCustomerDetail& detail) {
        return static_cast<size_t>(
            std::ranges::count_if(detail.foodItems, [](const auto& row) { return row->root->isActive(); }));
    }
};

TEST_F(HandbookTest, LockedKindsAreGreyedAndTheRestOfTheGridIsPlaceholders) {
    // Set before the handbook is built, so that its cells are made with exactly one kind unlocked.
    CustomerUnlock::idsUnlocked = {"Male_001"};
    enter();
    const Ref<UiHandbook> handbook = openHandbook();
    ASSERT_TRUE(handbook);
    ASSERT_EQ(handbook->items.size(), size_t{UiHandbook::CellCount});
    const Color greyed = GreyedLook::Background;
    for (size_t i = 0; i < handbook->items.size(); ++i) {
        const UiHandbookItem& item = *handbook->items[i];
        const Ref<Image> bg = item.root->get<Image>("bg");
        const Ref<Image> icon = item.root->get<Image>("Icon");
        // Cells past the last kind have no role id, so they must be handled before the lookups by
        // id below.
        if (i >= UiHandbook::Kinds.size()) {
            EXPECT_TRUE(item.roleId.empty());
            EXPECT_EQ(bg->color, greyed);
            EXPECT_EQ(icon->sprite, Prefab::ins().roleIcon.at("Unknown")->sprite);
            continue;
        }
        EXPECT_EQ(item.root->get<Text>("Name")->text(), RoleStringHelper::getName(item.roleId));
        EXPECT_EQ(icon->sprite, Prefab::ins().roleIcon.at(item.roleId)->sprite);
        // Compares two truths, so it fails both when a locked kind is not greyed and when the
        // unlocked one is.
        EXPECT_EQ(bg->color == greyed, item.roleId != "Male_001") << item.roleId;
    }
}

TEST_F(HandbookTest, TheDetailListsTheFavouriteDishesAndReusesItsRows) {
    enter();
    const Ref<UiHandbook> handbook = openHandbook();
    UiCustomerDetail& detail = handbook->customerDetail;
    const NodeRef noPreference = detail.root->find("Info2/FoodPreference/NoPreference");
    // Copies the kind's row, swaps the one column and builds the row anew from its cells, so the
    // preference goes through the same conversion from text as the rest of the row. Only then is
    // the detail refreshed, because it has to read the changed table.
    const auto showKind = [&](const char* roleId, const char* preference) {
        Ox::Record::Cells cells = CfgRole::data.at(roleId).cells();
        for (auto& [column, value] : cells)
            if (column == "DineFoodPreference") value = preference;
        CfgRole::data[roleId] = Ox::Record(cells, "test");
        detail.roleId = roleId;
        detail.refresh();
    };

    showKind("Male_002", "002=4,003=2,Rnd=1"); // two dishes and any learned one
    EXPECT_EQ(shownRows(detail), 2u);
    EXPECT_EQ(detail.foodItems[1]->name->text(), FoodStringHelper::getName("003"));
    showKind("Male_001", "001=5,Rnd=1"); // one dish and any learned one
    EXPECT_EQ(shownRows(detail), 1u);
    // Two rows were made for the kind before. One is now hidden and none is added or destroyed.
    EXPECT_EQ(detail.foodItems.size(), 2u);
    EXPECT_FALSE(noPreference->isActive());

    showKind("Female_001", ""); // no preference at all
    EXPECT_EQ(shownRows(detail), 0u);
    // The note depends on the preference being empty, not on there being no rows; the next case
    // has no rows either and must not show it.
    EXPECT_TRUE(noPreference->isActive());

    showKind("Female_001", "Rnd=1");
    EXPECT_EQ(shownRows(detail), 0u);
    EXPECT_FALSE(noPreference->isActive()) << "any learned dish is a preference, though it has no row";
}

TEST_F(HandbookTest, TheConditionNamesEachPartOfTheFirstRuleInItsOrder) {
    enter();
    const Ref<UiHandbook> handbook = openHandbook();
    UiCustomerDetail& detail = handbook->customerDetail;
    const Ref<Text> condition = detail.root->get<Text>("Info2/Condition/Val");
    // The shipped rule: the fresh juice, and a rating of 4.
    detail.roleId = "Female_005";
    detail.refresh();
    // The text is compared whole, which pins the dish before the rating, the line break and the
    // colour marks.
    EXPECT_EQ(condition->text(), fmt::format("需要菜品<color=blue>【{}】</color>\n评价需达到<color=blue>【4】</color>",
                                             FoodStringHelper::getName("021")));

    // With the table empty no kind has a rule, so the line must change to its "none" text and not
    // keep the condition shown before.
    CfgCustomerUnlock::data.clear();
    detail.refresh();
    EXPECT_EQ(condition->text(), "无");
}

} // namespace
