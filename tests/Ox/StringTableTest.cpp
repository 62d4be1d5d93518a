/*
 * Checks how texts get from string sheets to the screen. The loader turns a sheet into one table
 * per language column, StringTable merges the tables of several files and answers for the selected
 * language, and LangSwitching writes the answers into the nodes that carry a key. A language must
 * be selected before any text is asked for, and changing it does not refresh texts that are
 * already shown.
 */
#include <gmock/gmock.h>

#include "Engine/Components.h"
#include "Engine/core/Markup.h"
#include "Engine/scene/NodeBuilder.h"
#include "Engine/ui/Text.h"
#include "Ox/Components.h"
#include "Ox/text/LangSwitching.h"
#include "Ox/text/StringTable.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Ox;
using testing::HasSubstr;

namespace {

/// A string file's sheet: two rows above the header, the key in column 1, a note in column 0.
Grid stringSheet(std::vector<std::vector<std::string>> rows) {
    Grid grid{{"", "", "", ""}, {"", "", "", ""}, {"Note", "Key", "Chinese", "English"}};
    grid.insert(grid.end(), rows.begin(), rows.end());
    return grid;
}

// The origin is the file name that an error about a repeated key will show.
void load(const Grid& grid, std::string_view origin = "string_test.xml") {
    StringTable::merge(StringTableLoader::parse(grid, Workbook::HeaderRow, 1), origin);
}

} // namespace

TEST(StringTableLoader, ReadsOneTableForEachLanguageColumn) {
    const Grid grid = stringSheet({
        {"English", "Ui#OK", "好", "OK"},
        {"a note", "", "无键", "No key"},
        {"", "OnlyChinese", "只有中文", ""},
        {"", "Ui#OK", "确定", "Sure"},
    });
    // The note column is ignored even where it holds a language's name, and the row without a key
    // is dropped. Within one sheet the later Ui#OK wins, and a missing translation stays as an
    // empty text.
    const StringTable::Languages expected = {
        {"Chinese", {{"Ui#OK", "确定"}, {"OnlyChinese", "只有中文"}}},
        {"English", {{"Ui#OK", "Sure"}, {"OnlyChinese", ""}}},
    };
    EXPECT_EQ(StringTableLoader::parse(grid, 2, 1), expected);
}

TEST(StringTableLoader, TextsBeginAtRowThreeWhereverTheHeaderIs) {
    // The header is in row 0, yet rows 1 and 2 are skipped all the same, so K in row 3 is the only
    // text.
    const Grid headerOnTop = {{"", "Key", "Chinese"}, {"", "Hidden", "藏"}, {"", "AlsoHidden", "藏"}, {"", "K", "字"}};
    EXPECT_EQ(StringTableLoader::parse(headerOnTop, 0, 1), (StringTable::Languages{{"Chinese", {{"K", "字"}}}}));

    const Grid threeRows(headerOnTop.begin(), headerOnTop.begin() + 3);
    // Three rows with the header in the last leave no texts, which is fine; a header row of 3 lies
    // past the end and throws.
    EXPECT_TRUE(StringTableLoader::parse(threeRows, 2, 1).empty());
    EXPECT_THROW(StringTableLoader::parse(threeRows, 3, 1), TableError);
}

TEST(StringTable, KeysMustBeUniqueAcrossFiles) {
    load(stringSheet({{"", "A", "甲", "A"}}), "string_common.xml");
    load(stringSheet({{"", "B", "乙", "B"}}), "string_game.xml");
    EXPECT_EQ(StringTable::data().at("Chinese").size(), 2u);
    // Unlike a repeat within one sheet, a key that another file already holds is an error, and the
    // message must name both the file and the key.
    EXPECT_THAT(
        [] {
            load(stringSheet({{"", "A", "又甲", "A again"}}), "string_gameSim.xml");
        },
        testing::ThrowsMessage<TableError>(AllOf(HasSubstr("string_gameSim.xml"), HasSubstr("\"A\""))));
}

// Loads three keys but selects no language, so each test chooses its own or checks what happens
// without one.
class StringTableTest : public EngineTest {
protected:
    StringTableTest() {
        load(stringSheet({
            {"", "Ui#OK", "确定", "OK"},
            {"", "OnlyChinese", "只有中文", ""},
            {"", "GetAward_Coin", "获得{Count}金币", "{Count} coins, {Count} at last"},
        }));
    }

    /// Builds the nodes under a canvas, as content does.
    NodeRef build(std::string_view nodes) {
        // The tags used by the tests are known to the builder only after both registrations.
        registerEngineComponents();
        registerOxComponents();
        writeData("t.xml", fmt::format("<canvas>{}</canvas>", nodes));
        const NodeRef canvas = Node::create("Canvas");
        buildNode(*canvas, Markup(data).load(data / "t.xml"));
        return canvas;
    }
};

TEST_F(StringTableTest, TextsComeFromTheSelectedLanguageOnly) {
    // With no language selected, get() throws; it does not fall back on one of the tables.
    EXPECT_THROW(StringTable::get("Ui#OK"), std::logic_error);

    StringTable::setCurrentTableName("English");
    EXPECT_EQ(StringTable::get("Ui#OK"), "OK");
    // An empty translation is returned as it is, with neither the Chinese text in its place nor an
    // error.
    EXPECT_EQ(StringTable::get("OnlyChinese"), "");
    // Both places that name Count are filled, not just the first.
    EXPECT_EQ(StringTable::get("GetAward_Coin", {{"Count", 200}}), "200 coins, 200 at last");

    StringTable::setCurrentTableName("Chinese");
    EXPECT_EQ(StringTable::get("Ui#OK"), "确定");
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(StringTableTest, AMissingKeyIsAnEmptyTextAndAnError) {
    StringTable::setCurrentTableName("Chinese");
    EXPECT_EQ(StringTable::get("Nope"), "");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(HasSubstr("\"Nope\"")));
}

TEST_F(StringTableTest, AnUnknownLanguageKeepsTheSelection) {
    StringTable::setCurrentTableName("English");
    EXPECT_THROW(StringTable::setCurrentTableName("Klingon"), std::out_of_range);
    // The throw comes before the selection changes, so texts keep coming from English.
    EXPECT_EQ(StringTable::currentTableName(), "English");
    EXPECT_EQ(StringTable::get("Ui#OK"), "OK");
}

TEST_F(StringTableTest, KeyedTextsFillWhenShownAndRefreshOnlyWhenAsked) {
    StringTable::setCurrentTableName("Chinese");
    // The spaces round the key are there to be trimmed.
    const NodeRef canvas = build(R"(<text name="Shown" key=" Ui#OK "/>
        <node name="Hidden" active="false"><text name="Inner" key="OnlyChinese"/></node>)");
    const Ref<Text> shown = canvas->get<Text>("Shown");
    const Ref<Text> inner = canvas->get<Text>("Hidden/Inner");
    runFrames(1);
    EXPECT_EQ(shown->text(), "确定");
    // Its parent is inactive, so the text has not been shown and is not filled yet.
    EXPECT_EQ(inner->text(), "");

    StringTable::setCurrentTableName("English");
    runFrames(1);
    // Selecting another language leaves shown texts alone, even after a frame.
    EXPECT_EQ(shown->text(), "确定");

    LangSwitching::exe(canvas);
    // The refresh acts at once, without waiting for a frame.
    EXPECT_EQ(shown->text(), "OK");
    StringTable::setCurrentTableName("Chinese");
    LangSwitching::exe(canvas);
    // The walk reaches inactive nodes too, so this text is filled although it was never shown.
    EXPECT_EQ(inner->text(), "只有中文");

    inner->node()->get<LangSwitchingCom>()->key = "Gone";
    LangSwitching::exe(canvas);
    // A missing key clears the text, so nothing from the former key stays on screen.
    EXPECT_EQ(inner->text(), "");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(HasSubstr("\"Gone\"")));
}

TEST_F(StringTableTest, ACopyMayTakeItsKeyBeforeItIsShown) {
    StringTable::setCurrentTableName("English");
    const NodeRef canvas = build(R"(<text name="Label" key="Ui#OK"/>)");
    const NodeRef copy = canvas->find("Label")->copy(canvas);
    // The key is read when the text is first shown, so replacing it before the first frame is
    // enough and the original keeps its own.
    copy->get<LangSwitchingCom>()->key = "GetAward_Coin";
    runFrames(1);
    // A keyed text is filled without values, so its placeholders stay as written.
    EXPECT_EQ(copy->get<Text>()->text(), "{Count} coins, {Count} at last");
    EXPECT_EQ(canvas->get<Text>("Label")->text(), "OK");
}
