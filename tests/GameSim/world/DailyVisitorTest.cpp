/*
 * Checks which daily visits are still on offer and which dish the food visit asks about. One test
 * writes the stored visit string, through RoleRemind::save or by hand, then samples
 * RoleRemind::select and compares the set of kinds that came up. The other fills the dish table
 * and the player's dishes and looks for the first gap.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/street/RoleRemind.h"
#include "Ox/data/DataPersist.h"
#include "support/GameTest.h"

#include "Engine/core/Time.h"

using namespace Engine;
using namespace GameSim;

namespace {

class DailyVisitorTest : public EngineTest {
protected:
    ~DailyVisitorTest() override {
        // These tables are shared by the whole process, so entries left here would reach the next
        // test.
        RoleRemind::data.clear();
        CfgFood::data.clear();
        Player::ins().food.clear();
    }

    static std::string day(int offset) { return DateTime::now().plusSeconds(offset * 24 * 3600.0).toDayString(); }

    /// Every kind that `select` offers in many tries.
    static std::set<std::string> offered() {
        std::set<std::string> kinds;
        for (int i = 0; i < 40; ++i)
            if (const auto kind = RoleRemind::select()) kinds.insert(*kind);
        return kinds;
    }
};

} // namespace

TEST_F(DailyVisitorTest, EachKindOfVisitComesOnceADay) {
    using Kinds = std::set<std::string>;
    EXPECT_EQ(offered(), (Kinds{RoleRemind::Food, RoleRemind::Promotion}));

    RoleRemind::save(RoleRemind::Food);
    EXPECT_EQ(Ox::DataPersist::getString(RoleRemind::StoreKey), "Food," + day(0) + "|");
    EXPECT_EQ(offered(), Kinds{RoleRemind::Promotion});

    Ox::DataPersist::setString(RoleRemind::StoreKey, "Food," + day(0) + "|Promotion," + day(0) + "|");
    EXPECT_EQ(offered(), Kinds{});

    // Yesterday's stamp no longer holds Food back, while today's still holds back Promotion.
    Ox::DataPersist::setString(RoleRemind::StoreKey, "Food," + day(-1) + "|Promotion," + day(0) + "|");
    EXPECT_EQ(offered(), Kinds{RoleRemind::Food});
}

TEST_F(DailyVisitorTest, TheFoodVisitAsksForTheFirstDishNotLearned) {
    for (const char* id : {"001", "002", "003", "004"}) CfgFood::data[id].id = id;
    // Having an entry is what counts, not its value: "001" and "004" are passed over although they
    // hold 0.
    Player::ins().food = {{"001", 0}, {"002", 1}, {"004", 0}};
    EXPECT_EQ(RoleRemind_Food::findFood(), "003");
    Player::ins().food["003"] = 0;
    EXPECT_EQ(RoleRemind_Food::findFood(), std::nullopt);
}
