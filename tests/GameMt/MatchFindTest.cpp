/*
 * Lays small boards from text, runs the match search on them and compares the shapes it reports,
 * their order, their colours and their cells. `found` turns the search's result into plain names
 * and coordinates, so that the expectations don't depend on cell pointers. Other tests go below
 * the search: to the comparison of two pieces' match data, and to the lookups that test one shape
 * at one cell. The board and the matcher's exclusion set outlive a single call, so tests that
 * reuse them have to reset them.
 */
#include <gmock/gmock.h>

#include "GameMt/MtTest.h"
#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/config/ConfigLoader.h"
#include "GameMt/rules/config/Gameplay.h"
#include "GameMt/rules/match/MatchFind.h"

using namespace GameMt;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

struct Found {
    std::string type;
    std::string matchId;
    std::vector<Coord> cells;
};

// Runs one fresh search and keeps the order in which it returns the matches and the cells within
// each match, because both orders are checked.
std::vector<Found> found() {
    std::vector<Found> matches;
    for (const MatchFindRetItem& item : MatchFind::exe()) {
        // The reference stays valid because nothing else is added to the vector until this match
        // has its cells.
        Found& match = matches.emplace_back(Found{item.type, item.matchId, {}});
        for (const Cell* cell : item.cells) match.cells.push_back(cell->coord);
    }
    return matches;
}

std::vector<Coord> coordsOf(const std::vector<Cell*>& cells) {
    std::vector<Coord> coords;
    for (const Cell* cell : cells) coords.push_back(cell->coord);
    return coords;
}

// An unknown name throws from `at` instead of adding an empty shape, so a misspelt name can't pass
// as a shape without cells.
const std::vector<Coord>& shape(const std::string& name) { return MgrShape::ins().shapes.at(name).coords; }

} // namespace

class MatchFindTest : public MtTest {};

TEST_F(MatchFindTest, TheBiggestShapeClaimsItsCellsFirst) {
    struct Case {
        std::string grid;
        /// Shape names and colours in the order found.
        std::vector<std::string> matches;
    };
    const std::vector<Case> cases = {
        {"111", {"Line3H Red"}},
        {"2\n2\n2", {"Line3V Yellow"}},
        {"3333", {"Line4H Green"}},
        {"11111", {"Line5H Red"}},
        {"11111\n..2..\n..2..", {"Line5H Red"}},
        {"1..\n1..\n111", {"L_1 Red"}},
        {"..4\n..4\n444", {"L_2 Blue"}},
        {"555\n.5.\n.5.", {"T_1 Purple"}},
        {".1.\n111\n.1.", {"Cross Red"}},
        {"22\n22", {"Square Yellow"}},
        // A line of four beside a pair forms no square: the line claims first.
        {"11..\n1111", {"Line4H Red"}},
        {"111.222", {"Line3H Red", "Line3H Yellow"}},
        // Both rows are found in board order, the bottom row first.
        {"333\n111", {"Line3H Red", "Line3H Green"}},
        {"121\n212", {}},
        {"1a1", {}},
        {"1H1", {}},
        {"11.1", {}},
        {"1X11", {}},
    };
    for (const Case& test : cases) {
        // `lay` skips dots without emptying their cells, so each case needs a new board. Otherwise
        // "111.222" would keep the red piece at x = 3 from the row "1111" laid before it, and a
        // line of four would be found.
        Map::ins().clear();
        Map::ins().init();
        lay(test.grid);
        std::vector<std::string> described;
        // The comparison is by position, so a right set of matches in the wrong order fails too.
        for (const Found& match : found()) described.push_back(match.type + " " + match.matchId);
        EXPECT_EQ(described, test.matches) << test.grid;
    }
}

TEST_F(MatchFindTest, AMatchListsItsCellsInTheShapesOrderAndClaimsThemOnce) {
    lay("1..\n"
        "1..\n"
        "111\n"
        "...\n");
    const std::vector<Found> matches = found();
    ASSERT_EQ(matches.size(), 1u);
    // The last text line is an empty row 0, which lifts the shape to rows 1 to 3. The cells run
    // down the column from (0, 3) to the corner (0, 1), then right along the row to (2, 1), with
    // the corner listed once.
    EXPECT_THAT(matches[0].cells, ElementsAre(Coord{0, 3}, Coord{0, 2}, Coord{0, 1}, Coord{1, 1}, Coord{2, 1}));
    // Cells left in this set would be missing from later lookups, so a search has to hand it back
    // empty.
    EXPECT_TRUE(ShapeMatch::exclude().empty());
    // Nothing on the board changed, so a second search finds the same.
    EXPECT_EQ(found().size(), 1u);
}

TEST_F(MatchFindTest, APieceOfTwoIdsMatchesEachButTheyMustMatchEachOther) {
    // The piece AB carries two match ids, separated by a comma, while A and B carry one each.
    writeTable("config/game/entity.xml",
               "[Entity]\nid\tcanFall\tmatch\tskill\n"
               "A\ttrue\tA\tBase\n"
               "B\ttrue\tB\tBase\n"
               "AB\ttrue\tA,B\tBase\n");
    // Writing the table only replaces the file; the new kinds exist once it has been loaded again.
    ConfigLoader::entity();
    const auto place = [](int x, const char* kind) {
        EntityCellRelation::bind(*EntityCache::ins().get(kind), *MapHelper::getCell(x, 0));
    };
    place(0, "A"), place(1, "AB"), place(2, "B");
    // A and AB share id A, and AB and B share id B, but the two ends share nothing, so
    // neighbouring pairs that agree don't make a line.
    EXPECT_TRUE(found().empty());
    // With A at both ends, id A is common to all three pieces and the line counts as A.
    place(2, "A");
    ASSERT_EQ(found().size(), 1u);
    EXPECT_EQ(found()[0].matchId, "A");
}

TEST_F(MatchFindTest, MainIdsMatchOnlyWhenBothAreSetAndEqual) {
    // `ab` shares an id with both of the others but has A as its main id. It therefore matches `b`
    // in the wider test through id B and fails the main test, where A is compared with B.
    const MatchData a{.idMain = "A", .ids = {"A"}}, ab{.idMain = "A", .ids = {"A", "B"}},
        b{.idMain = "B", .ids = {"B"}};
    EXPECT_TRUE(EntityMatch::isMatchMain(a, ab));
    EXPECT_TRUE(EntityMatch::isMatch(ab, b));
    EXPECT_FALSE(EntityMatch::isMatchMain(ab, b));
    // Two default records are equal to each other, but equality without a main id must not count
    // as a match.
    EXPECT_FALSE(EntityMatch::isMatchMain(MatchData{}, MatchData{}));
    // The lock is on the second argument here and the disabled flag on the first one below, so one
    // unfit side is enough to refuse the match whichever side it is.
    MatchData locked = a;
    locked.lockCount = 1;
    EXPECT_FALSE(EntityMatch::isMatchMain(a, locked));
    MatchData disabled = a;
    disabled.enabled = false;
    EXPECT_FALSE(EntityMatch::isMatchMain(disabled, a));
}

TEST_F(MatchFindTest, AnchoredTestsFindTheShapeThroughACellAndBlastsStayOnTheBoard) {
    lay("4441\n");
    // The given cell is the right end of the line, not its start, so this lookup has to try the
    // shape at other offsets: it finds x = 0 to 2 from x = 2.
    const std::vector<Cell*>* cells = ShapeMatch::exe2(Map::ins(), {2, 0}, shape("Line3H"));
    ASSERT_NE(cells, nullptr);
    EXPECT_THAT(coordsOf(*cells), ElementsAre(Coord{0, 0}, Coord{1, 0}, Coord{2, 0}));
    // The red piece at x = 3 ends the row of blue ones, and no line of three through it has one
    // colour.
    EXPECT_EQ(ShapeMatch::exe2(Map::ins(), {3, 0}, shape("Line3H")), nullptr);
    // Off the board at the right edge: no match, and no fault.
    EXPECT_EQ(ShapeMatch::exe(Map::ins(), {9, 0}, shape("Line3H")), nullptr);

    // The 5 by 5 square reaches two cells each way. Around (0, 0) that is -2 to 2 on both axes, of
    // which 0 to 2 lies on the board: nine cells.
    std::vector<Coord> inCorner;
    for (int y = 0; y <= 2; ++y)
        for (int x = 0; x <= 2; ++x) inCorner.push_back({x, y});
    EXPECT_THAT(coordsOf(ShapeMatch::getCells2(Map::ins(), {0, 0}, shape("Rect5x5"))),
                UnorderedElementsAreArray(inCorner));
    // Around (5, 5) the 7 by 7 square covers 2 to 8 on both axes, which fits the board, so none of
    // its 49 cells is cut off.
    EXPECT_EQ(ShapeMatch::getCells2(Map::ins(), {5, 5}, shape("Rect7x7_1")).size(), 49u);
    // One excluded cell inside the square lowers the count from 25 to 24.
    ShapeMatch::exclude().insert({5, 5});
    EXPECT_EQ(ShapeMatch::getCells2(Map::ins(), {5, 5}, shape("Rect5x5")).size(), 24u);
    // The set isn't part of the fixture, so the entry has to be removed by hand or (5, 5) would
    // stay excluded for later tests.
    ShapeMatch::exclude().clear();
}
