/*
 * Checks that the role templates and the template sheet hold the nodes and clips that are looked
 * up by name. The lists of ids and states below drive the tests, which walk through them and look
 * each name up in the loaded templates. An id added to Staff or Street is therefore checked for
 * its figure, its clips and its icon alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/anim/Animator.h"
#include "Engine/scene/Templates.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

const std::vector<std::string> Staff{
    "Boss",    "Waiter_Male_001", "Waiter_Female_001", "Chef_Male_001",   "Chef_Male_002", "Cleaner_Female_001",
    "Cat_001", "Cat_002",         "Sales_Female_001",  "Sales_Female_002"};
const std::vector<std::string> Street{"Female_001", "Female_002", "Female_003",      "Female_004", "Female_005",
                                      "Female_006", "Male_001",   "Male_002",        "Male_003",   "Male_004",
                                      "Male_005",   "Male_006",   "Child_Female_001"};

// The states that the role code plays or triggers by name; a missing one is an error in the game's log.
const std::vector<std::string> PersonStates{
    "Idle",    "Idle2",         "Idle3",   "Idle4",           "Idle5",          "Idle6",    "Walk",
    "Clap",    "Consider",      "Talk1",   "SweepFloor",      "SitWaitForFood", "TakeFood", "OperateVendingMachine",
    "PutFood", "WalkBringFood", "Cook",    "ShoulderRubbing", "Dance",          "Dance2",   "Dance3",
    "Dance4",  "StandToSit",    "SitCall", "SitEat",          "Act1",           "Act2",     "Act3"};
// Cats are held to this shorter list and need none of the clips for work, sitting or dancing.
const std::vector<std::string> CatStates{"Idle", "Idle2", "Idle3", "Idle4", "Idle5", "Walk"};

// Starts a scene before each test and finds a role by its id alone, whichever group it belongs to.
class RoleTemplatesTest : public GameTest {
protected:
    void SetUp() override { start("Cast"); }

    /// The role templates by name, from every group but the additions and effects.
    static NodeRef role(const std::string& id) {
        for (const NodeRef& group : Templates::get("Game2/Misc/Role")->children()) {
            // These two groups hold no roles, so a match there must not pass for one.
            if (group->name == "Addition" || group->name == "Effect") continue;
            if (const NodeRef found = group->tryFind(id)) return found;
        }
        // An unknown id gives an empty reference, which callers have to check before they use it.
        return {};
    }
};

TEST_F(RoleTemplatesTest, EveryRoleTurnsItsMainAndHasTheClipsItsCodePlays) {
    std::vector<std::string> ids = Staff;
    ids.insert(ids.end(), Street.begin(), Street.end());
    for (const std::string& id : ids) {
        // Adds the id to each failure message of this round, since the checks themselves don't
        // name the role.
        SCOPED_TRACE(id);
        const NodeRef template_ = role(id);
        // The following lines go through this node, so a missing one ends the test here, and later
        // ids are not looked at. A missing clip is only noted and the loop goes on.
        ASSERT_TRUE(template_);
        const NodeRef main = template_->tryFind("Main");
        ASSERT_TRUE(main);
        const bool cat = id.starts_with("Cat_");
        const NodeRef figure = main->find("Figure");
        const Ref<Animator> animator = figure->get<Animator>();
        for (const std::string& state : cat ? CatStates : PersonStates) EXPECT_TRUE(animator->has(state)) << state;
        if (!cat) {
            // The whole chain of names down to the right hand must match, so renaming any joint in
            // between fails for every person.
            EXPECT_TRUE(figure->tryFind("Hips/Torso/ArmR/HandR"));
        }
    }
}

TEST_F(RoleTemplatesTest, OnlyTheCleanerCarriesABroomAndThePromotersTheirLeaflets) {
    // Each prop is looked for on one role that has it and on one that must not.
    EXPECT_TRUE(role("Cleaner_Female_001")->search("Broom"));
    EXPECT_FALSE(role("Waiter_Male_001")->search("Broom"));
    EXPECT_TRUE(role("Sales_Female_002")->search("Leaflets"));
    EXPECT_FALSE(role("Male_001")->search("Leaflets"));
}

TEST_F(RoleTemplatesTest, TheTemplateSheetHoldsItsGroupsAndAnIconForEveryRole) {
    const NodeRef sheet = Templates::get("Game2/Misc/PrefabMain");
    // The icons are found by the same ids as the templates, under RoleIcon.
    for (const std::string& id : Staff) EXPECT_TRUE(sheet->tryFind("RoleIcon/" + id)) << id;
    for (const std::string& id : Street) EXPECT_TRUE(sheet->tryFind("RoleIcon/" + id)) << id;
    for (const char* face : {"Smile", "Angry", "CannotHelpBut", "Consider"})
        EXPECT_TRUE(sheet->tryFind(std::string("Face/") + face)) << face;
    for (const char* group :
         {"Food/Unknown", "Effect/FoodFly", "MoneyIcon/Money2", "MatchThree", "ArticlePreview", "Rubbish"})
        EXPECT_TRUE(sheet->tryFind(group)) << group;
}

} // namespace
