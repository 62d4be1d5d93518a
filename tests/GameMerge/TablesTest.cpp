/*
 * Checks how rows of the tests' small tables become items, emitters, goals, shop offers and merge
 * lines. Each test calls enter() first and then asks the factory or the loaded tables for the
 * result. Faulty cells get particular attention: some fall back to a default, some are reported
 * while a usable item is still made, and a repeated goal item is refused with an exception.
 */
#include <gmock/gmock.h>

#include "GameMerge/MergeTest.h"
#include "GameMerge/board/EntityFactory.h"
#include "GameMerge/config/CfgGoal.h"
#include "GameMerge/config/CfgShop.h"
#include "GameMerge/config/MergeLines.h"
#include "Ox/table/Record.h"

using namespace GameMerge;
using testing::ElementsAre;
using testing::Pair;

namespace {

using MergeTablesTest = MergeTest;

// Copies the outputs into plain pairs in their own order, so that ElementsAre checks the order of
// the entries as well as the amounts. Goals keep their wanted items in the same type and use it
// too.
std::vector<std::pair<std::string, int>> outputsOf(const EmitOutputs& outputs) {
    return {outputs.begin(), outputs.end()};
}

} // namespace

TEST_F(MergeTablesTest, OutputsReadTheSameBetweenCommasAndLineBreaks) {
    enter();
    const EntityPtr byBreak = EntityFactory::create("004_001");
    const EntityPtr byComma = EntityFactory::create("005_001");
    const auto expected = ElementsAre(Pair("201_002", 1), Pair("202_001", 2));
    EXPECT_THAT(outputsOf(byBreak->emit->ids), expected);
    EXPECT_THAT(outputsOf(byComma->emit->ids), expected);
    EXPECT_THAT(outputsOf(*EntityFactory::getEmited("004_001")), expected);
    // The lookup the other way round: from an item to the emitters that can produce it. An item no
    // emitter yields has no entry, hence the null for 201_003 below.
    EXPECT_THAT(*EntityFormInfo::get("202_001"), ElementsAre("001_001", "004_001", "005_001"));
    EXPECT_EQ(EntityFormInfo::get("201_003"), nullptr);
    // Asking for the outputs of an item that is no emitter gives an empty optional, not an empty
    // list.
    EXPECT_EQ(EntityFactory::getEmited("201_001"), std::nullopt);

    // Spaces around an output are trimmed, and an unreadable duration counts as none.
    EXPECT_THAT(outputsOf(EntityFactory::create("001_001")->emit->ids),
                ElementsAre(Pair("201_001", 3), Pair("202_001", 1)));
    EXPECT_EQ(byComma->emit->cdDuration, 0);
    // A new emitter starts with all its charges.
    EXPECT_EQ(byComma->emit->count.current, 5);
    EXPECT_EQ(byComma->emit->count.max, 5);
}

// Only a readable false makes an emitter one that is used up; an empty cell and text that is no
// boolean both leave it persistent. The one that is not persistent also carries NoRegeneration in
// place of a duration.
TEST_F(MergeTablesTest, AnEmitterIsPersistentUnlessItsRowSaysFalse) {
    enter();
    const struct {
        const char* id;
        bool persistent;
        int cdDuration2;
    } cases[] = {
        {"001_001", true, 120},                      // empty
        {"002_001", false, ComEmit::NoRegeneration}, // "False"
        {"003_001", true, 60},                       // not a boolean
    };
    for (const auto& c : cases) {
        const EntityPtr e = EntityFactory::create(c.id);
        ASSERT_TRUE(e->emit) << c.id;
        EXPECT_EQ(e->emit->isPersistent, c.persistent) << c.id;
        EXPECT_EQ(e->emit->cdDuration2, c.cdDuration2) << c.id;
        EXPECT_TRUE(e->emit->enabled) << c.id;
        EXPECT_FALSE(e->merge) << c.id;
    }
    const EntityPtr plain = EntityFactory::create("201_001");
    EXPECT_FALSE(plain->emit);
    ASSERT_TRUE(plain->merge);
    EXPECT_EQ(plain->merge->id, "201_002");
    EXPECT_FALSE(EntityFactory::create("201_003")->merge) << "the top of a line merges into nothing";
}

TEST_F(MergeTablesTest, AnIdWithoutARowMakesAPlainItemAfterAnError) {
    enter();
    EntityPtr e;
    // The item is made inside the collector so that its errors are gathered, and is handed out
    // through the captured reference. The missing row and the missing view are reported
    // separately, and the item still gets a root node, so callers can place it like any other.
    const auto errors = game->collectErrors([&] { e = EntityFactory::create("999_001"); });
    EXPECT_THAT(errors, testing::Contains("找不到实体配置：999_001"));
    EXPECT_THAT(errors, testing::Contains("找不到实体表现预制：999_001"));
    ASSERT_TRUE(e->presentation.root);
    EXPECT_FALSE(e->merge);
    EXPECT_FALSE(e->emit);
}

TEST_F(MergeTablesTest, GoalIdsArePositionsAndAMissingRewardPaysOne) {
    enter();
    ASSERT_EQ(CfgGoal::data.size(), 2u);
    EXPECT_EQ(CfgGoal::data[0].id, "0");
    EXPECT_THAT(outputsOf(CfgGoal::data[0].entity), ElementsAre(Pair("201_002", 1)));
    EXPECT_EQ(CfgGoal::data[0].money4, 3);
    // Ids count table rows from 0 before the empty ones are dropped. The row at position 1 has no
    // goal, so the second entry of the list is "2" and an id must not be used as an index into
    // data.
    EXPECT_EQ(CfgGoal::data[1].id, "2") << "the row with no goal still takes its position";
    EXPECT_THAT(outputsOf(CfgGoal::data[1].entity), ElementsAre(Pair("201_003", 1), Pair("202_001", 2)));
    EXPECT_EQ(CfgGoal::data[1].money4, 1);

    EXPECT_THAT(outputsOf(CfgGoalLoader::parse(" 201_001 = 1 , ,202_001=2, ")),
                ElementsAre(Pair("201_001", 1), Pair("202_001", 2)))
        << "blank parts are dropped and the others trimmed";
    // The exception is caught inside the collector's function, so the error logged along with it
    // can still be examined afterwards.
    const auto errors =
        game->collectErrors([] { EXPECT_THROW(CfgGoalLoader::parse("201_001=1, 201_001=2"), Ox::TableError); });
    EXPECT_THAT(errors, ElementsAre("食物表配置出错：201_001"));
}

TEST_F(MergeTablesTest, TheShopLeavesOutItemsWithoutAWeightButKeepsEveryEmitter) {
    enter();
    std::vector<std::string> normal;
    // Each offer is written as id=cost/weight, so 201_001=5/10 costs 5 and has weight 10. An item
    // the table lists without a weight must not show up here at all.
    for (const auto& [id, item] : CfgShop::normal)
        normal.push_back(id + "=" + std::to_string(item.cost) + "/" + std::to_string(item.weight));
    EXPECT_THAT(normal, ElementsAre("201_001=5/10", "202_002=8/4"));
    ASSERT_EQ(CfgShop::emitter.size(), 2u);
    EXPECT_EQ(CfgShop::emitter[1].idEntity, "002_001");
    EXPECT_EQ(CfgShop::emitter[1].cost, 60);
}

TEST_F(MergeTablesTest, AMergeLineRunsFromItsLowestLevelUp) {
    enter();
    // Any member of a line leads to the whole line, so the middle and the top give the same path.
    // An item that neither merges nor is merged into is a line of its own.
    EXPECT_THAT(EntityMergePath::getPath("201_002"), ElementsAre("201_001", "201_002", "201_003"));
    EXPECT_THAT(EntityMergePath::getPath("201_003"), ElementsAre("201_001", "201_002", "201_003"));
    EXPECT_THAT(EntityMergePath::getPath("001_001"), ElementsAre("001_001"));
    // Grades count from 1, so the third item of the line has grade 3.
    EXPECT_EQ(EntityMergePath::grade("201_003"), 3);
}
