/*
 * Checks configuration from two sides: small sheets written by a test are loaded and compared
 * value by value, and the shipped tables are tested for properties that the rules rely on. The
 * loaded tables sit in singletons that the fixture has already filled, so a test that loads again
 * must reckon with what is there. Shapes are compared after normalised has removed their anchor
 * and cell order. The parser and button tests run without the fixture, and the button test empties
 * the shared lists it fills.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "Common/config/StringTables.h"
#include "GameMt/MtTest.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/config/CfgEntity.h"
#include "GameMt/rules/config/ConfigLoader.h"
#include "GameMt/rules/config/Gameplay.h"
#include "GameMt/rules/config/PropBlock.h"
#include "GameMt/view/GuideData.h"
#include "GameMt/view/UiMain.h"
#include "Ox/table/Record.h"
#include "Ox/text/StringTable.h"

using namespace GameMt;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

/// A shape with its top-left cell at the origin, its cells in one order, to compare shapes whatever their anchor.
std::vector<Coord> normalised(std::vector<Coord> coords) {
    // The list must not be empty, as the minimum of an empty range is undefined. Rows run downward
    // from y = 0, so the top is the largest y: {-1, 0}, {0, 0}, {1, 0} has left -1 and top 0 and
    // becomes {0, 0}, {1, 0}, {2, 0}.
    const int left = std::ranges::min(coords, {}, &Coord::x).x;
    const int top = std::ranges::max(coords, {}, &Coord::y).y;
    for (Coord& coord : coords) coord = coord - Coord{left, top};
    // Rows from the top down, then cells from left to right, so that equal shapes give equal
    // vectors and can be compared with ==.
    std::ranges::sort(coords, [](Coord a, Coord b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    return coords;
}

// Turns a shape a quarter clockwise by sending (x, y) to (y, -x). The row {0, 0}, {1, 0}, {2, 0}
// becomes the column {0, 0}, {0, -1}, {0, -2}. A turn can carry cells away from the origin, so the
// result is normalised again and can be compared or turned further.
std::vector<Coord> turned(const std::vector<Coord>& coords) {
    std::vector<Coord> quarter;
    for (const Coord coord : coords) quarter.push_back({coord.y, -coord.x});
    return normalised(quarter);
}

} // namespace

TEST(ShapeParserTest, LinesRunDownwardAndOnlyDigitsTakeAColumn) {
    // A 0 takes up a column without adding a cell, while a space takes up none. Carriage returns
    // and blank lines are skipped: in the fourth case the 01 after the blank line still lands on
    // row -1, not -2.
    const std::vector<std::pair<std::string, std::vector<Coord>>> cases = {
        {"111", {{0, 0}, {1, 0}, {2, 0}}},
        {"010\n111", {{1, 0}, {0, -1}, {1, -1}, {2, -1}}},
        {"1 1", {{0, 0}, {1, 0}}},
        {"1\r\n\n01\r\n", {{0, 0}, {1, -1}}},
        {"", {}},
    };
    for (const auto& [text, coords] : cases) EXPECT_THAT(ShapeParser::parse(text), ElementsAreArray(coords)) << text;
}

class MtConfigTest : public MtTest {};

TEST_F(MtConfigTest, TheGameplayAndGuideSheetsAreReadInRowOrder) {
    writeTable("config/game/gameplay.xml",
               "[CombinationRule]\n"
               "ShapeType\tmatchId\tentityId\n"
               "Line\tRed\tBombH\n"
               "\tBlue\tRainbow\n"
               "[Shape]\n"
               "ShapeType\tshape\tCoordTranslate\n"
               "Line\t111\t-1,0\n"
               "Corner\t10\\n11\n"
               "[ShapeMatchPriority]\n"
               "ShapeTypeList\n"
               "Line\n"
               "Corner,,Line\n"
               "[PassTargetRule]\n"
               "id\tredirect\n"
               "Pad_002\tPad_001\n"
               "Pad_002\tCover_001\n");
    // The doubled backslash writes a backslash and an n into the sheet, which the reader takes as
    // a line break inside one cell. CellOperationOrder thus yields two coordinates from two lines,
    // while the lone 7 in CellShield yields none.
    writeTable("config/game/guide.xml",
               "[Guide]\n"
               "id\tstepElapsed\tCellShield\tCellAnim_Coord\tCellAnim_AnimId\tCellOperationOrder\tDescrText\t"
               "DescrCoord\tDescrPosOffset\tPropIndex\tPropDescr\tClickClear\n"
               "001\t0\t3,4|5,6\\n7\t2,3\tTap\t1,1\\n2,1\tGuide#Swap\t4,5\t-10,20\t\t\tTRUE\n"
               "001\t2\t\t\t\t\t\t\t\t1\tGuide#Prop\n"
               "001\t2\t1,1\n");
    writeTable("config/game/prop_blockade.xml", "[Blockade]\nid\tLevelIndex\nHammer\t5\n");
    // gameplay() replaces the combination rules that are already loaded: exactly the two written
    // rows are expected below with no clearing beforehand. The guide sheet is different and needs
    // the explicit clear.
    ConfigLoader::gameplay();
    // The shipped tutorial was read when the fixture started; only the rows above are wanted here.
    GuideData::ins().data.clear();
    ConfigLoader::guide();
    ConfigLoader::propUnlock();

    const std::vector<CombinationRule::Item>& rules = CombinationRule::ins().data;
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].shapeType, "Line");
    EXPECT_EQ(rules[0].entityId, "BombH");
    // An empty ShapeType stays absent; it is not filled in from the row above.
    EXPECT_FALSE(rules[1].shapeType);

    const MgrShape& shapes = MgrShape::ins();
    // CoordTranslate is added to the parsed cells: 111 parses to x = 0, 1, 2, and -1,0 moves it to
    // -1, 0, 1, which puts the anchor on the middle cell.
    EXPECT_THAT(shapes.shapes.at("Line").coords, ElementsAre(Coord{-1, 0}, Coord{0, 0}, Coord{1, 0}));
    ASSERT_EQ(shapes.matchPriority.size(), 2u);
    // The empty name between the two commas is dropped. A group holds pointers into the shapes
    // map, compared here by address, so it depends on those map entries staying in place.
    EXPECT_THAT(shapes.matchPriority[1], ElementsAre(&shapes.shapes.at("Corner"), &shapes.shapes.at("Line")));

    // Pad_002 has two rows, and the later one wins in redirect. The reverse index redirect2 still
    // lists Pad_002 under Pad_001 from the earlier row, so the two maps are not exact mirrors.
    EXPECT_EQ(PassTargetRule::ins().redirect.at("Pad_002"), "Cover_001");
    EXPECT_THAT(PassTargetRule::ins().redirect2.at("Pad_001"), ElementsAre("Pad_002"));
    EXPECT_EQ(CfgPropBlock::ins().data.at(PropType::Hammer), 5);

    const auto& steps = GuideData::ins().data.at("001");
    // Three rows give two steps, because the last two share the level 001 and the move count 2.
    ASSERT_EQ(steps.size(), 2u);
    const GuideData::Item& first = steps.at(0);
    EXPECT_THAT(first.cellShield, ElementsAre(Coord{3, 4}, Coord{5, 6}));
    EXPECT_EQ(first.cellAnim_Coord, (Coord{2, 3}));
    EXPECT_EQ(first.cellAnim_AnimId, "Tap");
    EXPECT_THAT(first.cellOperationOrder.value(), ElementsAre(Coord{1, 1}, Coord{2, 1}));
    EXPECT_EQ(first.descr, "Guide#Swap");
    EXPECT_EQ(first.descrCoord, (Coord{4, 5}));
    EXPECT_EQ(first.descrPosOffset, (Engine::Vec2{-10, 20}));
    EXPECT_EQ(first.propIdx, -1);
    EXPECT_TRUE(first.clickClear);
    // A later row of the same level and move count replaces the step.
    const GuideData::Item& later = steps.at(2);
    // The replaced row had prop 1 and no shield. The prop index is back at -1, which shows that
    // the row is replaced whole and not merged field by field.
    EXPECT_THAT(later.cellShield, ElementsAre(Coord{1, 1}));
    EXPECT_EQ(later.propIdx, -1);
    EXPECT_FALSE(later.descr);
    EXPECT_FALSE(later.cellOperationOrder);
}

TEST_F(MtConfigTest, LoadingRunsOnceAndAFaultNamesItsPlace) {
    writeTable("config/game/gameplay.xml",
               "[CombinationRule]\nShapeType\tmatchId\tentityId\n"
               "[Shape]\nShapeType\tshape\tCoordTranslate\nLine\t111\n"
               "[ShapeMatchPriority]\nShapeTypeList\nLine,Square\n"
               "[PassTargetRule]\nid\tredirect\n");
    const size_t shipped = MgrShape::ins().shapes.size();
    // The sheet on disk now defines a single shape, yet the count stays as it was, since exe()
    // does not read again once the tables are loaded. Calling gameplay() directly does read the
    // sheet, and meets Square, a name its [Shape] section does not define.
    ConfigLoader::exe();
    EXPECT_EQ(MgrShape::ins().shapes.size(), shipped);
    EXPECT_THAT([] { ConfigLoader::gameplay(); },
                testing::ThrowsMessage<Ox::TableError>(AllOf(HasSubstr("gameplay.xml"), HasSubstr("Square"))));
}

/// What the rules need of the shipped tables.
TEST_F(MtConfigTest, TheShippedShapesMatchInEveryTurnAndBlastAroundTheirCentre) {
    const MgrShape& mgr = MgrShape::ins();
    std::set<std::string> matching;
    for (size_t group = 0; group < mgr.matchPriority.size(); ++group)
        for (const Shape* shape : mgr.matchPriority[group]) {
            matching.insert(shape->type);
            // Every turn of a match shape is a shape of the same group.
            std::vector<Coord> turn = normalised(shape->coords);
            // Three quarter turns, each made from the previous result, cover all the other
            // orientations; a fourth would return to the start.
            for (int quarter = 0; quarter < 3; ++quarter) {
                turn = turned(turn);
                EXPECT_TRUE(std::ranges::any_of(mgr.matchPriority[group],
                                                [&](const Shape* other) { return normalised(other->coords) == turn; }))
                    << shape->type << " turned " << quarter + 1 << " times";
            }
        }
    // The biggest shapes claim their cells first.
    size_t biggest = 0;
    // The biggest size is taken over all groups first, then each shape of the last group must have
    // it. That ties the order of the rows in the priority sheet to the size of the shapes.
    for (const std::string& name : matching) biggest = std::max(biggest, mgr.shapes.at(name).coords.size());
    for (const Shape* shape : mgr.matchPriority.back()) EXPECT_EQ(shape->coords.size(), biggest) << shape->type;

    for (const auto& [name, side, centre] : std::vector<std::tuple<std::string, int, Coord>>{
             {"Rect5x5", 5, {0, 0}}, {"Rect7x7_1", 7, {0, 0}}, {"Rect4x4", 4, {0, 0}}}) {
        const Shape& blast = mgr.shapes.at(name);
        EXPECT_FALSE(matching.contains(name)) << name;
        ASSERT_EQ(blast.coords.size(), size_t(side * side)) << name;
        // The division truncates towards zero: side 5 gives -2, side 7 gives -3 and side 4 gives
        // -3 / 2 = -1. An even square therefore has no middle cell and reaches one cell further to
        // the right and up, from -1 to 2.
        const int low = -(side - 1) / 2;
        EXPECT_EQ(std::ranges::min(blast.coords, {}, &Coord::x).x, low) << name;
        EXPECT_EQ(std::ranges::min(blast.coords, {}, &Coord::y).y, low) << name;
        EXPECT_TRUE(std::ranges::find(blast.coords, centre) != blast.coords.end()) << name;
    }
}

TEST_F(MtConfigTest, EveryShippedKindIsBuiltAndEveryFormedPieceIsAKind) {
    for (const auto& [id, row] : CfgEntity::ins().items) ASSERT_NE(EntityFactory::create(id), nullptr) << id;
    for (int colour = 1; colour <= 5; ++colour) {
        const Entity& piece = *EntityFactory::create("Base_" + std::to_string(colour));
        EXPECT_EQ(piece.skill.type, SkillType::Base);
        EXPECT_FALSE(piece.life.canBlockHurt) << piece.kindId;
        EXPECT_TRUE(piece.match.idMain) << piece.kindId;
    }
    for (const CombinationRule::Item& rule : CombinationRule::ins().data) {
        EXPECT_TRUE(CfgEntity::ins().items.contains(rule.entityId)) << rule.entityId;
        // The reader accepts a rule without a shape type, as the sheet test shows, so the lookup
        // goes through value_or instead of reading an absent optional.
        EXPECT_TRUE(MgrShape::ins().shapes.contains(rule.shapeType.value_or(""))) << rule.entityId;
    }
    for (const char* special : {"BombH", "BombV", "BombCross", "BombArea", "BombFull", "Gun", "Rainbow"})
        EXPECT_TRUE(CfgEntity::ins().items.contains(special)) << special;
}

TEST_F(MtConfigTest, EveryTutorialStepsTextIsShipped) {
    Common::CfgStringTableLoader::exe();
    // Both tables must hold something, or the nested loops below would run no checks and the test
    // would pass on nothing.
    ASSERT_FALSE(GuideData::ins().data.empty());
    ASSERT_FALSE(Ox::StringTable::data().empty());
    // A step may lack either text, and an absent key passes. The message reads *key, but it is
    // built only when the check fails, and a failure implies that the key is present.
    for (const auto& [level, steps] : GuideData::ins().data)
        for (const auto& [moves, step] : steps)
            for (const std::optional<std::string>& key : {step.descr, step.propDescr})
                for (const auto& [language, texts] : Ox::StringTable::data())
                    EXPECT_TRUE(!key || texts.contains(*key))
                        << "level " << level << " after " << moves << " moves: " << language << " has no text " << *key;
}

namespace {

// Stands in for a button on screen and records the text it is given. An empty blockade means that
// showBlockade was not called, which differs from being called with an empty text.
struct FakePropButton : Ui::UiPropButton {
    explicit FakePropButton(PropType type) : type(type) {}
    PropType propType() const override { return type; }
    void showBlockade(const std::string& text) override { blockade = text; }

    PropType type;
    std::optional<std::string> blockade;
};

} // namespace

TEST(PropBlockTest, OnlyTheNamedButtonsAreCoveredWithTheirText) {
    FakePropButton hammer(PropType::Hammer), rollback(PropType::Rollback);
    Ui::UiMain::ins().propButtons = {&hammer, &rollback};
    Param::ins().propBlock = {{PropType::Rollback, "Later"}};

    PropBlock::exe();

    EXPECT_FALSE(hammer.blockade);
    EXPECT_EQ(rollback.blockade, "Later");
    // The list holds addresses of two local buttons, which would dangle once the test returns. No
    // fixture resets these singletons here, so the test empties both itself.
    Ui::UiMain::ins().propButtons.clear();
    Param::ins().propBlock.clear();
}
