/*
 * Runs the restaurant's debug actions against a started game and checks what they leave in the
 * player's data, the world and the save. Each test opens a fixture first, since the actions work
 * on shared state: Player, RoleMgr and ArticleMgr. Where an action must leave something alone, the
 * test copies that state beforehand and compares afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "debug/restaurant/UiDebug.h"

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/world/roles/RoleMgr.h"

#include "support/GameTest.h"

using namespace GameSim;

namespace {

class RestaurantDebugTest : public GameTest {
protected:
    void open(const std::string& fixture = "restaurant") {
        useFixture(fixture);
        start("GameSim").wait(0.2);
    }

    // A set hides duplicates, so the caller also compares the sizes.
    static std::set<int> owned(const Player::BuildItem& item) { return {item.owned.begin(), item.owned.end()}; }
};

} // namespace

TEST_F(RestaurantDebugTest, EveryGradeIsOwnedOnceAndTheGradesThatStandStay) {
    open();
    // A copy, because the calls below change the original. The action runs twice to show that a
    // repeat adds nothing.
    const auto before = Player::ins().build;
    UiDebugPlayerData::getAllArticles();
    UiDebugPlayerData::getAllArticles();
    const auto& build = Player::ins().build;
    ASSERT_EQ(build.size(), CfgBuildLoc::data.size());
    for (const auto& [id, loc] : CfgBuildLoc::data) {
        const Player::BuildItem& item = build.at(id);
        std::set<int> every;
        // Grades count from 0, so a gradeCount of 3 gives 0, 1, 2.
        for (int grade = 0; grade < loc.gradeCount(); ++grade) every.insert(grade);
        EXPECT_EQ(owned(item), every) << id;
        EXPECT_EQ(item.owned.size(), every.size()) << id;
        const auto was = before.find(id);
        // A place that had no entry before must come out with grade 0 as current.
        EXPECT_EQ(item.current, was == before.end() ? 0 : was->second.current) << id;
    }
}

TEST_F(RestaurantDebugTest, FiredStaffLeaveAndAreHiredAgainWithoutComingBack) {
    open("crew");
    // Counts roles whose id appears in the employee table, passing over empty references and rows
    // without a role id.
    const auto staffInWorld = [] {
        int count = 0;
        for (const Ref<Role>& role : RoleMgr::ins().all)
            for (const CfgEmployee::Item& row : CfgEmployee::data)
                if (role && !row.roleId.empty() && role->data.id == row.roleId) ++count;
        return count;
    };
    // Without staff to begin with, the zero below would prove nothing.
    ASSERT_GT(staffInWorld(), 0);
    UiDebugEmployee::clearAll();
    EXPECT_TRUE(Player::ins().employee.empty());
    EXPECT_EQ(staffInWorld(), 0);

    UiDebugPlayerData::getAllEmployee();
    // Gives a hired role time to turn up, so that the zero after it means something.
    game->wait(1);
    EXPECT_EQ(staffInWorld(), 0);
    for (const CfgEmployee::Item& row : CfgEmployee::data)
        if (!row.roleId.empty()) {
            EXPECT_EQ(Player::ins().employee.at(row.roleId), 0) << row.roleId;
        }
}

TEST_F(RestaurantDebugTest, ClearingTheFurnitureKeepsWhatIsBuiltForTheNextVisit) {
    open();
    ASSERT_FALSE(ArticleMgr::data.empty());
    const auto build = Player::ins().build;
    UiDecorate::clearAll();
    EXPECT_TRUE(ArticleMgr::data.empty());
    EXPECT_EQ(Player::ins().build.size(), build.size());
    // Read after the clearing, so it shows that the save still names what was built.
    const std::string saved = readData("user/sim.xml");
    for (const auto& [id, item] : build) EXPECT_NE(saved.find(id), std::string::npos) << id;
}

TEST_F(RestaurantDebugTest, TheTestStorysLastCommandSendsTheFriendOutOfTheWorld) {
    open();
    const NarrateItems script = UiNarrate::testScript();
    // Runs just the moves of role 202 and skips the rest of the script, which is enough to bring
    // her in.
    for (const NarrateItem& item : script)
        if (const auto* move = std::get_if<NarrateData_RoleMove>(&item); move && move->roleId == "202")
            NarrateExe::exe(item);
    ASSERT_TRUE(RoleMgr::ins().findById("202")) << "the friend's walk brings her into the world";

    const auto* last = std::get_if<NarrateData_RoleCmd>(&script.back());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->roleId, "202");
    NarrateExe::exe(script.back());
    // She need not vanish at once, so the check waits before looking for her.
    game->wait(60);
    EXPECT_FALSE(RoleMgr::ins().findById("202"));
}
