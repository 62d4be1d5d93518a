/*
 * Loads a language table from a spreadsheet and lets the switcher put its texts into labels that
 * hold a {key}. MultiLanguage::Instance() is shared by the tests, so its loaded languages and
 * chosen name outlast each of them. SetUp therefore parses the sheet and selects "en" again before
 * it builds the labels.
 */
#include <gmock/gmock.h>

#include "../table/Spreadsheet.h"
#include "Engine/ui/Text.h"
#include "Ox/extras/text/LanguageSwitcher.h"
#include "Ox/extras/text/MultiLanguage.h"
#include "support/UiTest.h"

using namespace Engine;
using Ox::MultiLanguage;

namespace {

// Row 1 lies between the parameters and the names and is not read as either. The "note" column is
// not counted as a language.
const std::string Languages = testing_sheets::spreadsheet({
    {"Other", {{"x"}}},
    {"Language",
     {{"FieldOrientation=Landscape\nHeaderIndex=2\nRecordStartIndex=3\nKeyIndex=0", "", "", ""},
      {"notes", "", "", ""},
      {"id", "note", "en", "fr"},
      {"Hello", "greeting", "Hello", "Bonjour"},
      {"Bye", "", "Bye", "Au revoir"}}},
});

class LanguageSwitchingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MultiLanguage::Instance().ParseExcelXml(Languages);
        MultiLanguage::Instance().setLanguageName("en");
        // The labels cover a key among other words, two keys under an inactive node, a key the
        // table lacks and a brace that never closes.
        canvas = build(R"(<text name="Greeting" text="Say {Hello} now"/>
            <node name="Hidden" active="false"><text name="Farewell" text="{Bye}{Hello}"/></node>
            <text name="Missing" text="{Gone}"/><text name="Plain" text="plain {"/>)");
    }
    std::string textOf(std::string_view path) const { return canvas->get<Engine::Text>(path)->text(); }

    NodeRef canvas;
};

} // namespace

TEST_F(LanguageSwitchingTest, TextsComeByKeyAndLanguageAndEveryReadListsTheLanguagesAgain) {
    MultiLanguage& texts = MultiLanguage::Instance();
    EXPECT_EQ(texts.GetString("Bye"), "Bye");
    texts.setLanguageName("fr");
    EXPECT_EQ(texts.GetString("Bye"), "Au revoir");
    EXPECT_EQ(texts.GetString("Gone"), std::nullopt);
    texts.setLanguageName("de");
    EXPECT_EQ(texts.GetString("Hello"), std::nullopt);

    // Compared with the count before, because every parse appends "en" and "fr" to the shared
    // list. SetUp has parsed at least once, so there are four entries to look at from the end.
    const size_t listed = texts.LoadedLanguageNames().size();
    texts.ParseExcelXml(Languages);
    ASSERT_EQ(texts.LoadedLanguageNames().size(), listed + 2);
    EXPECT_THAT(std::vector(texts.LoadedLanguageNames().end() - 4, texts.LoadedLanguageNames().end()),
                testing::ElementsAre("en", "fr", "en", "fr"));

    EXPECT_THROW(texts.ParseExcelXml(testing_sheets::spreadsheet({{"Other", {{"x"}}}})), Ox::TableError);
}

TEST_F(LanguageSwitchingTest, AnInstanceRemembersItsKeysAndSwitchesBackAndForth) {
    Ox::LanguageSwitcher switcher;
    switcher.Init(canvas);
    switcher.Refresh();
    // The words around the key are lost.
    EXPECT_EQ(textOf("Greeting"), "Hello");
    // Only the first of the two keys is used, and inactive nodes are filled too.
    EXPECT_EQ(textOf("Hidden/Farewell"), "Bye");
    // A switcher instance blanks a label whose key is unknown, while the static Refresh leaves it
    // as it is.
    EXPECT_EQ(textOf("Missing"), "");
    EXPECT_EQ(textOf("Plain"), "plain {");

    MultiLanguage::Instance().setLanguageName("fr");
    switcher.Refresh();
    EXPECT_EQ(textOf("Greeting"), "Bonjour");
    EXPECT_EQ(textOf("Hidden/Farewell"), "Au revoir");

    // Clearing forgets the labels without touching their texts, so the French stays after the
    // switch to English.
    switcher.Clear();
    MultiLanguage::Instance().setLanguageName("en");
    switcher.Refresh();
    EXPECT_EQ(textOf("Greeting"), "Bonjour");
}

TEST_F(LanguageSwitchingTest, TheOneOffRefreshFillsKeyedLabelsOnceAndLeavesUnknownKeys) {
    Ox::LanguageSwitcher::Refresh(canvas);
    EXPECT_EQ(textOf("Greeting"), "Hello");
    EXPECT_EQ(textOf("Hidden/Farewell"), "Bye");
    EXPECT_EQ(textOf("Missing"), "{Gone}");

    MultiLanguage::Instance().setLanguageName("fr");
    Ox::LanguageSwitcher::Refresh(canvas);
    // The first call overwrote "{Hello}" with plain text, which left no key to find in the new
    // language.
    EXPECT_EQ(textOf("Greeting"), "Hello");
    EXPECT_EQ(textOf("Missing"), "{Gone}");
}
