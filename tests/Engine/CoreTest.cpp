/*
 * Checks the engine's foundations: number and text parsing, callbacks, dates, random ranges, the
 * app's hooks, markup, files and settings. Plain value types are tested alone, while the rest run
 * on the engine fixture, which gives them a data folder and collects logged errors. Tests that
 * provoke an error take it from that collection and check it.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/core/Markup.h"
#include "Engine/platform/App.h"
#include "Engine/platform/Files.h"
#include "Engine/platform/Prefs.h"
#include "support/GameTest.h"

using namespace Engine;
using testing::HasSubstr;

TEST(Strings, NumbersAreReadStrictly) {
    EXPECT_EQ(tryParseInt(" +42 "), 42);
    EXPECT_EQ(tryParseFloat("-1.5e2"), -150);
    // Spaces around a number and a single sign are accepted, but nothing may be left over. The
    // last entry has the right form and is too large for an int.
    for (const char* bad : {"", "1.5", "12x", "1 2", "+-1", "99999999999"}) EXPECT_FALSE(tryParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf"}) EXPECT_FALSE(tryParseFloat(bad)) << bad;
}

TEST(Strings, Utf8RoundTripsAndSurvivesDamage) {
    EXPECT_EQ(decodeUtf8("aé枫🍕"), U"aé枫🍕");
    EXPECT_EQ(encodeUtf8(U"aé枫🍕"), "aé枫🍕");
    // The first two bytes begin a character of three bytes that the z cuts short, and together
    // they become one replacement mark. The z survives, and the stray last byte gets a mark of its
    // own.
    EXPECT_EQ(decodeUtf8("\xE6\x9Ez\x80"), U"\uFFFDz\uFFFD");
}

// A panel's callback field is often reassigned by the very callback it holds; the old one's captures must outlive
// that. The capture is long enough to live on the heap, where the sanitizers see a use after free.
TEST(Signal, ACallbackMayReplaceItselfWhileItRuns) {
    std::string heard;
    Action field;
    field = [&field, &heard, mark = std::string("the first callback, still whole")] {
        // The assignment replaces the very function that is running, and the next line still reads
        // its capture.
        field = [&heard] { heard += "|second"; };
        heard += mark;
    };
    notify(field);
    notify(field);
    EXPECT_EQ(heard, "the first callback, still whole|second");

    Signal<> signal;
    // The listener needs its own number, which add returns only after the lambda is made, so it
    // captures the variable by reference.
    int self = 0;
    self = signal.add([&, mark = std::string("a listener that takes itself off")] {
        signal.remove(self);
        signal.add([&heard] { heard += "|added"; });
        heard += "|" + mark;
    });
    // A listener added during an emit waits for the next one. The first emit therefore appends
    // only the mark, and the second only "|added", as the first listener has taken itself off.
    signal.emit();
    signal.emit();
    EXPECT_EQ(heard, "the first callback, still whole|second|a listener that takes itself off|added");
}

TEST(DateTime, CoversTheWholeRange) {
    EXPECT_EQ(DateTime().toString(), "0001-01-01 00:00:00");
    // Going below the earliest date stops at that date instead of wrapping round.
    EXPECT_EQ(DateTime().plusSeconds(-5), DateTime());
    EXPECT_EQ(DateTime::parse("2024-02-28 23:59:59")->plusSeconds(2).toString(), "2024-02-29 00:00:01");
    // A date without a time means midnight, one hour after 23:00 on the day before.
    EXPECT_EQ(*DateTime::parse("2026-01-05") - DateTime::of(2026, 1, 4, 23), 3600);
    for (const char* bad : {"", "2023-02-29", "2026-01-05 24:00:00", "0000-01-01", "5/1/2026"})
        EXPECT_FALSE(DateTime::parse(bad)) << bad;
}

TEST(Random, RangesExcludeTheirEnd) {
    Random random(7);
    std::set<int> seen;
    // With 200 draws from four values, each should turn up, and the fixed seed makes the result
    // repeatable.
    for (int i = 0; i < 200; ++i) seen.insert(random.range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // An empty range gives its start.
    EXPECT_EQ(random.range(3, 3), 3);
}

using AppTest = EngineTest;

TEST_F(AppTest, TheHookHearsLogsOfOtherThreadsAtTheNextFrameAndPausesOnce) {
    Workers::run([] { Log::error("from a worker"); });
    // Waiting for the worker first proves that the error was already logged, so the empty list
    // below shows that it is held back until a frame.
    Workers::waitForAll();
    EXPECT_TRUE(takeErrors().empty());
    runFrames(1);
    EXPECT_THAT(takeErrors(), testing::ElementsAre("from a worker"));

    std::string heard;
    App::onPause().add([&](bool paused) { heard += paused ? "p" : "r"; });
    // Only changes are reported: these five calls yield p, r and p, and the call after them adds
    // the last r.
    for (bool paused : {true, true, false, false, true}) App::setPaused(paused);
    App::setPaused(false);
    EXPECT_EQ(heard, "prpr");
}

class MarkupTest : public EngineTest {
protected:
    // Goes through a real file, so that imports resolve beside it and error messages can name it.
    Element load(std::string_view text) {
        writeData("a.xml", text);
        return Markup(data).load(data / "a.xml");
    }
};

TEST_F(MarkupTest, ExpandsDefinitionsStylesAndLoops) {
    writeData("lib.xml", R"(<library><const gap="10"/><style name="big" size="9" color="#fff"/>
        <define name="row" n="1"><box style="big" x="${n * gap + 0.5}"><slot/><end if="${n > 1}"/></box></define>
        </library>)");
    // For i = 2, x is 2 * 10 + 0.5 = 20.5, and the size of 3 given in the call wins over the
    // style's 9. The kid takes the slot's place, and the end box appears only for n above 1, so
    // the first row has one child and the second two.
    const Element root = load(R"(<r><import src="lib"/>
        <repeat var="i" from="1" to="2"><row n="${i}" name="N${i:02}" size="3"><kid/></row></repeat></r>)");

    ASSERT_EQ(root.children.size(), 2u);
    const Element& second = root.children[1];
    EXPECT_EQ(second.string("name"), "N02");
    EXPECT_EQ(second.number("x"), 20.5f);
    EXPECT_EQ(second.integer("size"), 3);
    EXPECT_EQ(second.color("color", Black), White);
    EXPECT_EQ(second.children.at(0).tag, "kid");
    EXPECT_EQ(second.children.size(), 2u);
    EXPECT_EQ(root.children[0].children.size(), 1u);
}

TEST_F(MarkupTest, ACallThatBeginsWithAnotherHandsItTheAttributesLeftOver) {
    const Element root = load(R"(<r>
        <define name="face" tone="Green" w="240"><image sprite="Button${tone}" size="${w},88"/></define>
        <define name="green" label=""><face tone="Green"><text key="${label}"/></face></define>
        <define name="none"/>
        <define name="later"><none/><face/></define>
        <green name="a" label="OK" w="300" pos="1,2" with="Button"><kid/></green>
        <green tone="Coral"/>
        <later w="100"/></r>)");

    // Definitions leave no elements behind, so only the three calls count.
    ASSERT_EQ(root.children.size(), 3u);
    const Element& green = root.children[0];
    EXPECT_EQ(green.string("sprite"), "ButtonGreen");
    EXPECT_EQ(green.vec2("size"), Vec2(300, 88));
    EXPECT_EQ(green.string("name"), "a");
    EXPECT_EQ(green.vec2("pos"), Vec2(1, 2));
    EXPECT_EQ(green.string("with"), "Button");
    // The width was used up as a parameter of the inner definition, while name, pos and with match
    // no parameter and end up on the image.
    EXPECT_FALSE(green.has("w"));
    ASSERT_EQ(green.children.size(), 2u);
    EXPECT_EQ(green.children[0].string("key"), "OK");
    EXPECT_EQ(green.children[1].tag, "kid");
    // The tone given by the caller wins over the one written inside the definition.
    EXPECT_EQ(root.children[1].string("sprite"), "ButtonCoral");
    // A first call that makes nothing leaves them for the element that comes next.
    EXPECT_EQ(root.children[2].vec2("size"), Vec2(100, 88));
}

TEST_F(MarkupTest, FaultsNameFileAndLine) {
    // The file that load writes is a.xml itself, so including "a" makes it include itself.
    for (const char* fault : {"<a b=>", "<a b='${nope}'/>", "<a style='nope'/>", "<include src='nope'/>",
                              "<include src='a'/>", "<a b='${1 +}'/>"}) {
        EXPECT_THAT([&] { load(fmt::format("<r>\n{}</r>", fault)); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("a.xml:")))
            << fault;
    }
    // The text parses without complaint, and the error comes only when the attribute is read as a
    // number. The element must therefore remember its place, here the third line.
    EXPECT_THAT([&] { load("<r>\n\n<a n='x'/></r>").children[0].number("n"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("a.xml:3")));
}

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedWriteKeepsTheOldFile) {
    writeData("save.xml", "old");
    // A folder with this name blocks the file that the new content would be written to first, so
    // the write fails before save.xml is touched.
    std::filesystem::create_directory(data / "save.xml.writing");
    EXPECT_FALSE(Files::write(data / "save.xml", "new"));
    EXPECT_EQ(readData("save.xml"), "old");
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(FilesTest, ASecondProcessOnTheDataFolderIsRefused) {
    constexpr int Refused = 0, Opened = 1, OtherFault = 2;
    const pid_t child = fork();
    // The child reports its result only through its exit code, since checks that fail in its copy
    // of the test wouldn't reach the parent.
    if (child == 0) {
        int outcome = Opened;
        try {
            Files::openDataFolder(data);
        } catch (const std::runtime_error& error) {
            outcome =
                std::string_view(error.what()).ends_with(": the game is already running on it") ? Refused : OtherFault;
        }
        // Leaves at once, without running the exit handlers and destructors that the child has
        // copied from the parent.
        _exit(outcome);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), Refused);
}

TEST_F(FilesTest, SettingsSurviveAndUnreadableOnesAreSetAside) {
    Prefs::setString("a", "two\nlines <&>");
    Prefs::setInt("b", -3);
    runFrames(1);
    // Reads the settings from the file again, so the values below must have been written there.
    Prefs::reload();
    EXPECT_EQ(Prefs::getString("a"), "two\nlines <&>");
    EXPECT_EQ(Prefs::getInt("b"), -3);
    // A text that isn't a number gives the default.
    EXPECT_EQ(Prefs::getInt("a", 8), 8);

    // Two damaged files in a row must be kept under different names, so the second doesn't replace
    // the first. Each also logs one error.
    for (const char* torn : {"<settings><int", "<sett"}) {
        writeData("settings.xml", torn);
        Prefs::reload();
        EXPECT_FALSE(Prefs::has("b"));
    }
    EXPECT_EQ(readData("settings.xml.unreadable"), "<settings><int");
    EXPECT_EQ(readData("settings.xml.unreadable2"), "<sett");
    EXPECT_EQ(takeErrors().size(), 2u);
}
