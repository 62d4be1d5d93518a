/*
 * Checks how the boosters a player brings along are put on the board before the level begins. A
 * test lays out a board, fills the carried list and either calls the steps for targets and pieces
 * alone or runs the whole sequence, then counts completions, hint starts and tracking events. The
 * callbacks, the carried list and the tracker are global, so the fixture installs them and takes
 * them away again. Placing needs time to pass, which the tests supply with runFor.
 */
#include <gmock/gmock.h>

#include <set>

#include "Common/services/Tracking.h"
#include "GameMt/MtTest.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/level/CarriedGen.h"
#include "app/Game.h"

using namespace GameMt;
using testing::ElementsAre;

namespace {

struct RecordingTracking : Common::Tracking {
    explicit RecordingTracking(std::vector<std::string>& events) : events(events) {}
    void ev(std::string_view name, std::string_view key, std::string_view val) override {
        events.push_back(fmt::format("{} {} {}", name, key, val));
    }
    std::vector<std::string>& events;
};

/// The rules' board without the level's views: the tray comes and goes, and pieces without a view land as soon as
/// they fly.
class CarriedGenTest : public MtTest {
protected:
    CarriedGenTest() {
        // The tray is real content.
        Bistro::registerComponents();
        Map::ins().clear();
        Map::ins().init();
        Common::Tracking::install(std::make_unique<RecordingTracking>(events));
        CarriedGen::onComplete = [this] { ++completions; };
        BoardViews::ins().hintStart = [this] { ++hintStarts; };
    }
    ~CarriedGenTest() override {
        // The callbacks capture this fixture and the tracker refers to its list, so none of them
        // may stay installed after it is gone.
        CarriedGen::onComplete = nullptr;
        BoardViews::ins() = {};
        Param::ins().entitiesCarried.clear();
        Common::Tracking::install(std::make_unique<Common::Tracking>());
        Map::ins().clear();
    }

    static void carry(std::initializer_list<std::pair<const char*, int>> ids) {
        auto& carried = Param::ins().entitiesCarried;
        // Ids left by an earlier call would otherwise be carried as well.
        carried.clear();
        for (const auto& [id, count] : ids) carried[id] = count;
    }

    /// The kinds on the board, by coordinate, for the cells that do not hold a plain piece.
    static std::set<std::string> specials() {
        std::set<std::string> found;
        MapTraversal::allCells([&found](Cell& cell) {
            if (cell.entity && cell.entity->skill.type != SkillType::Base)
                found.insert(cell.coord.toString() + " " + cell.entity->kindId);
        });
        return found;
    }

    std::vector<std::string> events;
    int completions = 0;
    int hintStarts = 0;
};

} // namespace

TEST_F(CarriedGenTest, WithNothingCarriedTheLevelBeginsAtOnce) {
    carry({});
    CarriedGen::exe();
    // No frame has run yet: with an empty list the completion is called from within exe.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(CarriedGenTest, OnlyUncoveredPlainPiecesAreTargetsInAnOrderTheSeedRepeats) {
    // The lower row of the text is y = 0. The targets are 1, 2 and 3; the covered a at (1, 1), the
    // booster H at (0, 0) and the blocker X at (2, 0) drop out.
    lay("1a2\n"
        "H3X\n");
    std::vector<std::string> first;
    RndLogic::ins().init(7);
    for (Cell* cell : CarriedGen::getTargetCells()) first.push_back(cell->coord.toString());
    EXPECT_THAT(std::set<std::string>(first.begin(), first.end()),
                testing::UnorderedElementsAre(Coord{1, 0}.toString(), Coord{0, 1}.toString(), Coord{2, 1}.toString()));

    std::vector<std::string> again;
    // Drawing the targets advances the generator, so the seed has to be set again to get the same
    // order.
    RndLogic::ins().init(7);
    for (Cell* cell : CarriedGen::getTargetCells()) again.push_back(cell->coord.toString());
    EXPECT_EQ(first, again);
}

TEST_F(CarriedGenTest, MakesOnePiecePerKnownIdInOrderUpToTheCellsThereAre) {
    carry({{"Rainbow", 2}, {"NoSuchBooster", 1}, {"BombH", 1}, {"BombArea", 1}});
    // Room for two pieces: Rainbow gives one although its count is 2, the unknown id takes up no
    // room, BombH fills the second place and BombArea is left over.
    const std::vector<Entity*> made = CarriedGen::genEntities(2);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->skill.type, SkillType::Rainbow);
    EXPECT_EQ(made[1]->skill.type, SkillType::BombH);
    // Reported as they are made; the unknown and the surplus not at all.
    EXPECT_THAT(events, ElementsAre("Mt_Logic BoosterUse Rainbow", "Mt_Logic BoosterUse BombH"));
}

TEST_F(CarriedGenTest, EachBoosterReplacesAPlainPieceAndTheLevelBeginsAfterTheLastLanding) {
    lay("11\n"
        "a2\n");
    carry({{"BombH", 1}, {"Rainbow", 1}});
    CarriedGen::exe();
    // Unlike the empty case, completion has to wait for the landings. Two boosters must still give
    // one completion and one hint start, not one apiece.
    EXPECT_EQ(completions, 0);
    runFor(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(hintStarts, 1);
    const std::set<std::string> placed = specials();
    ASSERT_EQ(placed.size(), 2u);
    // The locked piece at (0, 0) is never a target.
    for (const std::string& entry : placed) EXPECT_FALSE(entry.starts_with(Coord{0, 0}.toString() + " "));
    int bombs = 0, rainbows = 0;
    for (const std::string& entry : placed) {
        // A bool adds 0 or 1. Which cell a booster lands on is left to chance, so only the kinds
        // are counted.
        bombs += entry.ends_with(" BombH");
        rainbows += entry.ends_with(" Rainbow");
    }
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(rainbows, 1);
}

TEST_F(CarriedGenTest, WhenNothingCanLandTheLevelStillBegins) {
    lay("XX\n");
    carry({{"BombH", 1}});
    CarriedGen::exe();
    runFor(5);
    // A board of blockers offers no target. The booster is neither made nor reported, but the
    // level must not hang waiting for a landing.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(events.empty());
}
