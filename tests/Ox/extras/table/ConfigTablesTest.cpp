/*
 * Checks how a sheet that describes its own layout in its first cell becomes keyed records, and
 * how a workbook of such sheets gets typed cells. Plain grids go straight into TableConvert, and
 * `written` flattens the records into strings that are easy to compare. ConfigManager is given
 * spreadsheet XML made from grids instead, so reading the XML and typing the cells are tested
 * together.
 */
#include <gmock/gmock.h>

#include "Ox/extras/table/ConfigManager.h"
#include "Ox/extras/table/TableConvert.h"
#include "Spreadsheet.h"

using namespace Ox;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Indexes count from 0 and include the parameter row: names are in row 1, records start at row 2
// and the first column holds the keys.
const std::string Landscape = "FieldOrientation=Landscape\nHeaderIndex=1\nRecordStartIndex=2\nKeyIndex=0";

/// The records as "key: field=value ..." lines, in order.
std::vector<std::string> written(const TableRecords& records) {
    std::vector<std::string> lines;
    for (const auto& [key, fields] : records) {
        std::string line = key + ":";
        for (const auto& [field, value] : fields) line += fmt::format(" {}={}", field, value);
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(SheetParamsTableTest, LandscapeRecordsAreRowsKeyedByTheirFirstCellAndTheLaterOfTwoWins) {
    // The second "a" replaces the whole record: its empty hp stays empty and does not fall back to
    // the 3 of the first.
    const Grid sheet{{Landscape, "", ""}, {"id", "name", "hp"}, {"a", "Ann", "3"}, {"b", "Bob", "4"}, {"a", "Amy", ""}};
    EXPECT_THAT(written(TableConvert::ToWithKey(sheet)), ElementsAre("a: id=a name=Amy hp=", "b: id=b name=Bob hp=4"));
    // Parameters and names alone.
    EXPECT_TRUE(TableConvert::ToWithKey({sheet[0], sheet[1]}).empty());
    // The parameter is given twice and the later 5 counts. A start beyond the last row means no
    // records, not an error.
    EXPECT_TRUE(TableConvert::ToWithKey({{Landscape + "\nRecordStartIndex=5"}, {"id"}, {"a"}}).empty());
    // An unknown orientation also yields nothing, whereas a missing one throws, as tested further
    // down.
    EXPECT_TRUE(TableConvert::ToWithKey(
                    {{"FieldOrientation=Sideways\nHeaderIndex=1\nRecordStartIndex=2\nKeyIndex=0"}, {"id"}, {"a"}})
                    .empty());
}

TEST(SheetParamsTableTest, PortraitRecordsAreColumnsKeyedByRowOneSkippingEmptyKeysAndNames) {
    // Here the indexes for names and records count columns, and KeyIndex counts rows. Column 2 has
    // no key and row 3 no name, so both are dropped; columns 1 and 3 share "k1" and the later one
    // is kept.
    const Grid sheet{{"FieldOrientation=Portrait\n\nHeaderIndex=0\nRecordStartIndex=1\nKeyIndex=1", "", "", ""},
                     {"id", "k1", "", "k1"},
                     {"name", "N", "X", "N2"},
                     {"", "lost", "lost", "lost"},
                     {"hp", "1", "2", ""}};
    EXPECT_THAT(written(TableConvert::ToWithKey(sheet)), ElementsAre("k1: id=k1 name=N2 hp="));
}

TEST(SheetParamsTableTest, ParametersAreSplitLineByLineAndFaultsAreReported) {
    // Empty pieces are dropped and a third piece is ignored, so "b==2=x" gives b the value 2.
    EXPECT_THAT(TableConvert::GetParams("a=1\n\nb==2=x\na=3", '\n', '='), ElementsAre(Pair("a", "3"), Pair("b", "2")));
    // In turn: no KeyIndex, a HeaderIndex that is a word, an empty one, no orientation, and a
    // HeaderIndex beyond the three rows.
    for (const std::string& params : {
             std::string("FieldOrientation=Landscape\nHeaderIndex=1\nRecordStartIndex=2"),
             std::string("FieldOrientation=Landscape\nHeaderIndex=one\nRecordStartIndex=2\nKeyIndex=0"),
             std::string("FieldOrientation=Landscape\nHeaderIndex=\nRecordStartIndex=2\nKeyIndex=0"),
             std::string("HeaderIndex=1\nRecordStartIndex=2\nKeyIndex=0"),
             std::string("FieldOrientation=Landscape\nHeaderIndex=7\nRecordStartIndex=2\nKeyIndex=0"),
         })
        EXPECT_THROW(TableConvert::ToWithKey({{params, ""}, {"id", "name"}, {"a", "Ann"}}), TableError) << params;
    EXPECT_THROW(TableConvert::ToWithKey({}), TableError);
}

TEST(ConfigManagerTest, CellsAreTypedByTheirFieldsDescription) {
    const std::string params =
        "FieldOrientation=Landscape\nHeaderIndex=1\nRecordStartIndex=3\nKeyIndex=0\n"
        "HeaderParamIndex=2";
    ConfigManager config;
    config.ParseExcelXml(testing_sheets::spreadsheet({
        {"Hero",
         {{params, "", "", "", ""},
          {"id", "hp", "speed", "alive", "title"},
          {"", "Type:int", "Type:float\nFormat:0.0", "Type:bool", ""},
          {"h1", " -12 ", "1.5", "TRUE", "Chief"},
          {"h2", "abc", "fast", "yes", "Cook"}}},
        // Not a table at all: it would fail if it were read.
        {"type_description", {{"whatever"}}},
    }));

    ASSERT_THAT(config.Tables(), testing::SizeIs(1));
    const auto& heroes = config.Tables().at("Hero");
    const auto& h1 = heroes.at("h1");
    EXPECT_EQ(h1.at("hp").ToInt(), -12);
    EXPECT_EQ(h1.at("speed").ToFloat(), 1.5f);
    EXPECT_TRUE(h1.at("alive").ToBool());
    EXPECT_EQ(h1.at("title").ToString(), "Chief");
    EXPECT_EQ(h1.at("id").ToString(), "h1");
    // The text comes from the typed value and not from the cell, so the blanks around -12 are gone
    // and TRUE is in lower case.
    EXPECT_EQ(h1.at("hp").ToString(), "-12");
    EXPECT_EQ(h1.at("alive").ToString(), "true");

    const auto& h2 = heroes.at("h2");
    // Cells that do not fit their type become zero or false without an error. Asking for another
    // type than the described one does throw, even an int as a float.
    EXPECT_EQ(h2.at("hp").ToInt(), 0);
    EXPECT_EQ(h2.at("speed").ToFloat(), 0);
    EXPECT_FALSE(h2.at("alive").ToBool());
    EXPECT_THROW(h2.at("hp").ToFloat(), TableError);
    EXPECT_THROW(h2.at("title").ToInt(), TableError);
    EXPECT_THROW(h2.at("speed").ToBool(), TableError);

    // Records would start at column 2, which this grid lacks, so descriptions need only the
    // header. A field without one is a string with an empty format, and the fields keep the
    // sheet's order.
    EXPECT_THAT(ConfigManager::GetTypeDescriptionFromHeader(
                    {{"FieldOrientation=Portrait\nHeaderIndex=0\nHeaderParamIndex=1\nRecordStartIndex=2\nKeyIndex=1"},
                     {"id", "Type:string"},
                     {"rate", "Type:double\nFormat:0.00"},
                     {"hp", ""}}),
                ElementsAre(Pair("id", ElementsAre(Pair("Type", "string"), Pair("Format", ""))),
                            Pair("rate", ElementsAre(Pair("Type", "double"), Pair("Format", "0.00"))),
                            Pair("hp", ElementsAre(Pair("Type", "string"), Pair("Format", "")))));
}
