#include <gmock/gmock.h>

#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "Ox/data/Unzip.h"
#include "Ox/table/AttributeSetter.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/table/Workbook.h"
#include "assets/tables/Spreadsheet.h"
#include "support/GameTest.h"

using namespace Ox;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

namespace {

using Row = std::vector<std::string>;

std::string workbookOf(std::string_view sheets) {
    return fmt::format(R"(<?xml version="1.0"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
<Styles><Style ss:ID="s1"/></Styles>{}</Workbook>)",
                       sheets);
}

std::string sheetOf(std::string_view name, std::string_view rows) {
    return fmt::format(R"(<Worksheet ss:Name="{}"><Table ss:ExpandedColumnCount="9"><Column ss:Width="40"/>{}</Table>
        </Worksheet>)",
                       name, rows);
}

/// Two heading rows, then the header row and the records.
Grid tableOf(std::vector<Row> headerAndRecords) {
    Grid grid{{"Title", "", ""}, {"note", "", ""}};
    grid.insert(grid.end(), headerAndRecords.begin(), headerAndRecords.end());
    return grid;
}

std::vector<std::string> idsOf(const RecordMap& records) {
    std::vector<std::string> ids;
    for (const auto& [id, record] : records) ids.push_back(id);
    return ids;
}

Row withoutTrailingBlanks(Row row) {
    while (!row.empty() && row.back().empty()) row.pop_back();
    return row;
}

/// The sheets of a tab-separated table as its author wrote them: "[Name]", then the header row and the records.
tsl::ordered_map<std::string, Grid> sheetsOfTsv(const std::string& tsv) {
    tsl::ordered_map<std::string, Grid> sheets;
    std::string current;
    for (const std::string& line : Engine::split(Engine::replaceAll(tsv, "\r", ""), '\n')) {
        if (Engine::trim(line).empty() || line == "#" || line.starts_with("# ")) continue;
        if (line.starts_with('[')) {
            current = line.substr(1, line.find(']') - 1);
            sheets.try_emplace(current);
        } else {
            sheets[current].push_back(
                withoutTrailingBlanks(Engine::split(Engine::replaceAll(line, "\\n", "\n"), '\t')));
        }
    }
    return sheets;
}

/// Every row of the table's sheets, below the heading rows.
void expectRowsIntact(const Workbook& book, const std::string& tsv, const std::string& name) {
    for (const auto& [sheet, rows] : sheetsOfTsv(tsv)) {
        const Grid& grid = book.grid(sheet);
        ASSERT_EQ(grid.size(), Workbook::HeaderRow + rows.size()) << name << ", " << sheet;
        for (size_t row = 0; row < rows.size(); ++row)
            EXPECT_EQ(withoutTrailingBlanks(grid[Workbook::HeaderRow + row]), rows[row]) << name << ", " << sheet;
    }
}

} // namespace

TEST(ExcelXml, RowsAndCellsLandWhereTheirIndexSays) {
    const auto sheets = ExcelXmlDataParser::Parse(workbookOf(sheetOf("Main", R"(
        <Row><Cell><Data ss:Type="String">a</Data></Cell><Cell ss:Index="4"><Data ss:Type="Number">d</Data></Cell></Row>
        <Row><Cell><Data>a</Data></Cell><Cell ss:StyleID="s1"/><Cell><Data>c</Data></Cell></Row>
        <Row ss:Index="5"><Cell ss:MergeAcross="1"><Data> spaced </Data></Cell><Cell><Data>x</Data></Cell></Row>
        <Row ss:Index="2"><Cell><ss:Data ss:Type="String" xmlns="http://www.w3.org/TR/REC-html40"><B>ri</B><Font>ch</Font></ss:Data></Cell></Row>
        <Row><Cell><Data>&lt;two&#10;lines&gt;</Data></Cell><Cell><Data>  </Data></Cell></Row>)")));

    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_THAT(sheets.at("Main"),
                ElementsAre(ElementsAre("a", "", "", "d"), ElementsAre("a", "", "c", ""), ElementsAre("", "", "", ""),
                            ElementsAre("", "", "", ""), ElementsAre(" spaced ", "x", "", ""),
                            ElementsAre("rich", "", "", ""), ElementsAre("<two\nlines>", "  ", "", "")));
}

TEST(ExcelXml, SheetsComeInOrderAndALaterNameWins) {
    const auto sheets = ExcelXmlDataParser::Parse(
        workbookOf(sheetOf("B", "<Row><Cell><Data>first</Data></Cell></Row>") + sheetOf("A", "") +
                   sheetOf("B", "<Row><Cell><Data>second</Data></Cell></Row>") + "<ss:Worksheet ss:Name='C'/>"));
    EXPECT_THAT(sheets, ElementsAre(Pair("B", ElementsAre(ElementsAre("second"))), Pair("A", ElementsAre())));
}

TEST(ExcelXml, AMalformedWorkbookThrows) {
    for (const std::string& bad :
         {std::string("<Workbook><Worksheet ss:Name='A'>"),
          workbookOf("<Worksheet><Table ss:ExpandedColumnCount='1'/></Worksheet>"),
          workbookOf("<Worksheet ss:Name='A'/>"), workbookOf("<Worksheet ss:Name='A'><Table/></Worksheet>"),
          workbookOf(sheetOf("A", "<Row ss:Index='two'/>")),
          workbookOf(sheetOf("A", "<Row><Cell ss:Index='0'><Data>x</Data></Cell></Row>")), std::string()})
        EXPECT_THROW(ExcelXmlDataParser::Parse(bad), TableError) << bad;
}

TEST(TableConvert, RecordsAreKeyedByIdInRowOrder) {
    const Grid table = tableOf({{" id ", "name", "", "name"},
                                {"7", " untrimmed ", "unnamed", "last"},
                                {"", "no id", "", ""},
                                {"3", "", "", ""},
                                {"short"}});
    const RecordMap records = TableConvert2::exe(table, 2, "shop.xml");
    EXPECT_THAT(idsOf(records), ElementsAre("7", "3"));
    EXPECT_THAT(records.at("7").cells(), ElementsAre(Pair("id", "7"), Pair("name", "last")));
    EXPECT_EQ(records.at("3").where(), "shop.xml, row 6");

    RecordMap reused{{"old", {}}};
    TableConvert2::exe(tableOf({{"id"}}), 2, reused);
    EXPECT_TRUE(reused.empty());
    EXPECT_TRUE(TableConvert2::exe(tableOf({{"name"}}), 2).empty());
}

TEST(TableConvert, FaultsNameTheTableAndRow) {
    EXPECT_THAT(
        [] {
            TableConvert2::exe(tableOf({{"id"}, {"1"}, {"2"}, {"1"}}), 2, "shop.xml");
        },
        ThrowsMessage<TableError>(HasSubstr("shop.xml, row 6: the id \"1\"")));
    EXPECT_THAT(
        [] {
            TableConvert2::exe(tableOf({{"name"}, {"x"}}), 2, "shop.xml");
        },
        ThrowsMessage<TableError>(HasSubstr("no column \"id\"")));
    EXPECT_THROW(TableConvert2::exe(Grid{{"id"}}, 2), TableError);
}

TEST(TableConvert, TheListFormSkipsRowsWhoseNamedCellsAreEmpty) {
    RecordList records{Record()};
    TableConvert2::exe(tableOf({{"a", "", "b"}, {"", "unnamed", ""}, {"", "", "1"}, {"2", "", ""}}), 2, records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_THAT(records[0].cells(), ElementsAre(Pair("a", ""), Pair("b", "1")));
    EXPECT_EQ(records[1].text("a"), "2");
}

TEST(Record, CellsReadStrictlyAndFaultsNameTheirPlace) {
    const Record row(
        {{"n", " 7 "}, {"f", "1.5"}, {"on", "TRUE"}, {"one", "1"}, {"list", " a, ,b ,"}, {"blank", " "}, {"bad", "7x"}},
        "shop.xml, sheet \"Main\", row 4");
    EXPECT_EQ(row.integer("n"), 7);
    EXPECT_EQ(row.number("f"), 1.5f);
    EXPECT_TRUE(row.flag("on"));
    EXPECT_TRUE(row.flag("one"));
    EXPECT_THAT(row.list("list"), ElementsAre("a", "b"));
    EXPECT_THAT(row.integers("n"), ElementsAre(7));
    EXPECT_EQ(row.text("blank"), " ");
    EXPECT_EQ(row.text("blank", "fallback"), "fallback");
    EXPECT_EQ(row.integer("blank", 3), 3);
    EXPECT_EQ(row.integer("missing", 4), 4);
    EXPECT_FALSE(row.flag("missing", false));

    for (const auto& read : std::vector<std::function<void()>>{
             [&] { row.integer("bad"); }, [&] { row.integer("bad", 0); }, [&] { row.number("blank"); },
             [&] { row.flag("f"); }, [&] { row.integers("list"); }, [&] { row.text("missing"); }})
        EXPECT_THAT(read, ThrowsMessage<TableError>(HasSubstr("shop.xml, sheet \"Main\", row 4, column")));
}

namespace {

enum class Kind { Plain, Special };

struct Item {
    int id = -1;
    int count = -1;
    float price = -1;
    bool hot = false;
    bool fresh = false;
    std::string name = "unset";
    Kind kind = Kind::Plain;
    std::string setterSaw;

    void setName(const std::string& value) { setterSaw = value; }

    static const RecordType& recordType() {
        static const auto members = RecordMembers<Item>()
                                        .field("id", &Item::id)
                                        .field("count", &Item::count)
                                        .field("price", &Item::price)
                                        .field("hot", &Item::hot)
                                        .field("fresh", &Item::fresh)
                                        .field("name", &Item::name)
                                        .property("name", &Item::setName)
                                        .field("kind", &Item::kind);
        return members;
    }
};

} // namespace

TEST(ObjectSetter, ATextTheMemberCannotTakeLeavesItsDefault) {
    Item item;
    ObjectAtrributeSetter::setValues(item, Record({{"id", " 7 "},
                                                   {"count", "1.5"},
                                                   {"price", "12,500.5"},
                                                   {"hot", "true"},
                                                   {"fresh", "1"},
                                                   {"name", "Pie"},
                                                   {"kind", "Special"},
                                                   {"other", "x"}},
                                                  "row"));
    EXPECT_EQ(item.id, 7);
    EXPECT_EQ(item.count, -1);
    EXPECT_EQ(item.price, 12500.5f);
    EXPECT_TRUE(item.hot);
    EXPECT_FALSE(item.fresh);
    // The property comes first, so the field of the same name is left alone.
    EXPECT_EQ(item.setterSaw, "Pie");
    EXPECT_EQ(item.name, "unset");
    EXPECT_EQ(item.kind, Kind::Plain);

    ObjectAtrributeSetter::setValues(item, Record({{"count", ""}, {"kind", "Plain"}, {"kind", "Special"}}, "row"),
                                     [](std::type_index type, std::string_view text) -> std::optional<std::any> {
                                         if (type != typeid(Kind) || text != "Special") return std::nullopt;
                                         return Kind::Special;
                                     });
    EXPECT_EQ(item.count, -1);
    EXPECT_EQ(item.kind, Kind::Special);

    ObjectAtrributeSetter setter;
    EXPECT_FALSE(setter.setFieldValue("id", "1"));
    setter.setObject(item);
    EXPECT_TRUE(setter.setFieldValue("id", "1"));
    EXPECT_FALSE(setter.setPropertyValue("id", "2"));
    EXPECT_FALSE(setter.setFieldValue("Id", "3"));
    EXPECT_EQ(item.id, 1);
}

TEST(SimpleParsers, KeyValueListsSkipWhatIsNotAPair) {
    EXPECT_THAT(SimpleStringKvParser::parse("a:1, b : 2 ,,c:,d, e:5:6", ",", ":"),
                ElementsAre(Pair("a", "1"), Pair("b", "2"), Pair("e", "5")));
    EXPECT_THAT(SimpleStringKvParser::parse("a=1;a=2\r\nb=>3", {";", "\r\n"}, {"=>", "="}),
                ElementsAre(Pair("a", "2"), Pair("b", "3")));

    std::vector<std::string> heard;
    SimpleStringKvParser::parse(
        "x:1|x:2", "|", ":", [&](const std::string& key, const std::string& value) { heard.push_back(key + value); });
    EXPECT_THAT(heard, ElementsAre("x1", "x2"));
}

TEST(SimpleParsers, GridsKeepEmptyCellsButNotEmptyRows) {
    EXPECT_THAT(SimpleGridParser::parse("a, b,|| |,c,", "|", ","),
                ElementsAre(ElementsAre("a", "b", ""), ElementsAre(""), ElementsAre("", "c", "")));
    EXPECT_THAT(SimpleGridParser::parse("", "|", ","), ElementsAre());
}

using WorkbookTest = EngineTest;

TEST_F(WorkbookTest, TheAssetBuildsTablesReadBackIntact) {
    const std::string tsv =
        "# Dishes\n"
        "[Food]\n"
        "id\tname\tnote\tprice\n"
        "1\t披萨 & <chips>\t padded \t3\n"
        "\n"
        "2\t\ttwo\\nlines\n"
        "\t\t  \n"
        "3\t  \tblank name\n"
        "[Other]\n"
        "id\tvalue\r\n"
        "a\t\"quoted\"\n";
    writeData("config/food.xml", Assets::toSpreadsheet(tsv, "food.tsv"));
    const Workbook book = Workbook::load("config/food.xml");
    EXPECT_THAT(book.sheetNames(), ElementsAre("Food", "Other"));
    expectRowsIntact(book, tsv, "food.tsv");
    const RecordMap food = book.map("Food");
    EXPECT_THAT(idsOf(food), ElementsAre("1", "2", "3"));
    EXPECT_EQ(food.at("3").text("name"), "  ");
    EXPECT_EQ(food.at("1").text("name"), "披萨 & <chips>");
    EXPECT_EQ(food.at("1").integer("price"), 3);
    EXPECT_EQ(food.at("2").text("note"), "two\nlines");
    EXPECT_EQ(book.list("Food").size(), 3u);
    EXPECT_EQ(book.list("Other").at(0).text("value"), "\"quoted\"");

    // Every table the game ships reads back as it was written.
    ZipHelper::ExtractAll(StreamingAssetReader::read("PersistentData.zip").value(), data.string());
    int tables = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator("content/config")) {
        if (file.path().extension() != ".tsv") continue;
        ++tables;
        const std::string shipped =
            std::filesystem::path(file.path()).replace_extension(".xml").lexically_relative("content").string();
        expectRowsIntact(Workbook::load(shipped), Engine::Files::read(file.path()).value(), shipped);
    }
    EXPECT_GT(tables, 0);
}

TEST_F(WorkbookTest, AMissingFileOrSheetIsNamed) {
    EXPECT_THAT([] { Workbook::load("config/none.xml"); }, ThrowsMessage<TableError>(HasSubstr("config/none.xml")));
    writeData("config/torn.xml", "<Workbook><Worksheet");
    EXPECT_THAT([] { Workbook::load("config/torn.xml"); }, ThrowsMessage<TableError>(HasSubstr("config/torn.xml: ")));
    writeData("config/a.xml",
              workbookOf(sheetOf("Main",
                                 "<Row/><Row/><Row><Cell><Data>id</Data></Cell></Row>"
                                 "<Row><Cell><Data>1</Data></Cell></Row><Row><Cell><Data>1</Data></Cell></Row>")));
    const Workbook book = Workbook::load("config/a.xml");
    EXPECT_THAT([&] { book.grid("Other"); },
                ThrowsMessage<TableError>(HasSubstr("config/a.xml has no sheet \"Other\"")));
    EXPECT_THAT([&] { book.map("Main"); },
                ThrowsMessage<TableError>(HasSubstr("config/a.xml, sheet \"Main\", row 5: the id \"1\"")));
}
