/*
 * Checks how saved data moves between memory and the persistent folder, for the store with its
 * file and device-settings modes, the typed key-value maps, plain text files and XML files with a
 * Root element. A test typically writes or damages a file, runs a load or save, and then looks at
 * the values, the file and the logged errors. Two rules run through it: a failed write leaves the
 * old file as it was, and a store or XmlFile that cannot be read is set aside under another name.
 * The store's mode is static, so a test that changes it has to restore it.
 */
#include <gmock/gmock.h>

#include <limits>
#include <pugixml.hpp>

#include "Engine/core/Strings.h"
#include "Engine/platform/Prefs.h"
#include "Ox/data/DataPersist.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/data/KeyValueData.h"
#include "Ox/data/XmlFile.h"
#include "support/GameTest.h"

using namespace Ox;
using testing::ElementsAre;
using testing::Pair;

namespace {

class DataTest : public EngineTest {
protected:
    // The data path already ends in a slash, which is why the relative part is appended without
    // one.
    std::string path(const std::string& relative) const { return PathHelper::GetPersistentDataPath() + relative; }

    /// The names of the root's children, in order.
    std::vector<std::string> sectionsOf(const std::string& relative) const {
        // pugixml answers a missing Root with a null node that has no children, so such a file
        // gives an empty list.
        pugi::xml_document document;
        document.load_string(readData(relative).c_str());
        std::vector<std::string> names;
        for (const pugi::xml_node section : document.child("Root").children()) names.emplace_back(section.name());
        return names;
    }
};

} // namespace

TEST_F(DataTest, TheDataFolderEndsInASlash) {
    EXPECT_EQ(PathHelper::GetPersistentDataPath(), data.string() + "/");
    EXPECT_EQ(DataPersist_File::path(), data.string() + "/user/defualt.xml");
}

TEST_F(DataTest, FileModeKeepsValuesAsTextAcrossASave) {
    ASSERT_EQ(DataPersist::mode, DataPersist::Mode::Mode_CustomFile);
    EXPECT_EQ(DataPersist::getString("never", "fallback"), "fallback");
    EXPECT_EQ(DataPersist::getInt("never", 9), 9);

    DataPersist::setInt("coins", -5);
    DataPersist::setFloat("volume", 0.1f);
    DataPersist::setString("name", "two\nlines <&>");
    // Numbers are held as text, so a value set as an int can be read back as a string.
    EXPECT_EQ(DataPersist::getString("coins"), "-5");
    // The comparison is exact on purpose: the stored text must carry enough digits to give back
    // the very same float.
    EXPECT_EQ(DataPersist::getFloat("volume"), 0.1f);
    DataPersist::save();

    // The file's entries, whatever they are named, are laid over those in memory, a later duplicate winning.
    writeData("user/defualt.xml",
              R"(<Root><Item k="coins" v="1"/><item k="coins" v="2"/><Item k="big" v="18446744073709551615"/></Root>)");
    // Set after the last save, so it exists in memory only. Its survival shows that load merges
    // the file in and does not clear what was there.
    DataPersist::setString("unsaved", "kept");
    DataPersist::load();
    EXPECT_EQ(DataPersist::getInt("coins"), 2);
    EXPECT_EQ(DataPersist::getString("unsaved"), "kept");
    // This is 2^64 - 1, the largest value of the type; a reader that went through a signed 64-bit
    // number would fail on it.
    EXPECT_EQ(DataPersist_File::getUInt64("big"), UINT64_MAX);

    DataPersist::setString("bad", "12x");
    // The whole text has to be a number, so "12x" is refused and not read as 12.
    EXPECT_THROW(DataPersist::getInt("bad"), Engine::ParseError);
    EXPECT_THROW(DataPersist::getFloat("bad"), Engine::ParseError);
    DataPersist::setString("bad", "-1");
    // A minus sign must be refused, not wrapped round to 18446744073709551615.
    EXPECT_THROW(DataPersist_File::getUInt64("bad"), Engine::ParseError);
}

TEST_F(DataTest, FileModeSavesInOrderAndReadsItsOwnFile) {
    DataPersist::setString("b", "1");
    DataPersist::setString("a", "two\nlines <&>");
    DataPersist::save();
    const std::string saved = readData("user/defualt.xml");
    // b was set before a, and the file keeps that order; a store sorted by key would turn it
    // round.
    EXPECT_LT(saved.find("k=\"b\""), saved.find("k=\"a\""));

    DataPersist::setString("a", "changed");
    DataPersist::load();
    // The file's value replaces the changed one, with its line break and markup characters intact
    // after the trip through XML.
    EXPECT_EQ(DataPersist::getString("a"), "two\nlines <&>");
}

TEST_F(DataTest, PrefsModeUsesTheDeviceSettings) {
    DataPersist::mode = DataPersist::Mode::Mode_PlatformPrefs;
    EXPECT_EQ(DataPersist::getString("never", "fallback"), "fallback");
    DataPersist::setInt("GameSim_TaskMain", 12);
    DataPersist::setFloat("volume", 0.25f);
    DataPersist::setString("GameSim_Build", "a,1|b,2");
    DataPersist::save();

    // Reads the settings again, so that the checks below see what save put down.
    Engine::Prefs::reload();
    EXPECT_EQ(DataPersist::getInt("GameSim_TaskMain"), 12);
    EXPECT_EQ(DataPersist::getFloat("volume"), 0.25f);
    EXPECT_EQ(DataPersist::getString("GameSim_Build"), "a,1|b,2");
    // In this mode the file store gets neither the key nor a file of its own.
    EXPECT_EQ(DataPersist_File::getString("GameSim_Build", "none"), "none");
    EXPECT_FALSE(std::filesystem::exists(DataPersist_File::path()));
    // The mode outlives the test, so it goes back to the one the file tests expect.
    DataPersist::mode = DataPersist::Mode::Mode_CustomFile;
}

TEST_F(DataTest, EverySaveLeavesTheOldFileWhenTheWriteFails) {
    // DataPersist::save is judged by its file and its logged error alone, while the other three
    // must also answer false.
    const std::vector<std::pair<std::string, std::function<void()>>> savers = {
        {"user/defualt.xml", [] { DataPersist::save(); }},
        {"user/kv.xml", [this] { EXPECT_FALSE(KeyValueData().Save(path("user/kv.xml"))); }},
        {"user/text.txt", [this] { EXPECT_FALSE(FileStringIO::write(path("user/text.txt"), "new")); }},
        {"user/account.xml", [] { EXPECT_FALSE(XmlFile::save("user/account.xml", [](pugi::xml_node) {})); }},
    };
    for (const auto& [file, save] : savers) {
        writeData(file, "old");
        // A folder now stands where the saver wants its temporary file, named after the target
        // plus ".writing". The write fails there, before the old file is touched.
        std::filesystem::create_directory(data / (file + ".writing"));
        save();
        EXPECT_EQ(readData(file), "old") << file;
        // Taking the errors also empties the list, so each round counts just its own.
        EXPECT_EQ(takeErrors().size(), 1u) << file;
    }
}

TEST_F(DataTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    writeData("user/defualt.xml", "<Root><Item k=");
    DataPersist::setString("a", "kept");
    DataPersist::load();
    // A failed load leaves the values in memory as they were.
    EXPECT_EQ(DataPersist::getString("a"), "kept");
    EXPECT_EQ(readData("user/defualt.xml.unreadable"), "<Root><Item k=");
    EXPECT_EQ(takeErrors().size(), 1u);

    // This is well-formed XML, but without a Root element it counts as unreadable too.
    writeData("user/account.xml", "<Other/>");
    EXPECT_FALSE(XmlFile::load("user/account.xml", [](pugi::xml_node) {}));
    writeData("user/sim.xml", "<Root/>");
    // A reader that throws makes the file unreadable as well, even though the XML itself parsed.
    EXPECT_FALSE(XmlFile::load("user/sim.xml", [](pugi::xml_node) { throw std::runtime_error("no level"); }));
    // A missing file is an ordinary case: the answer is false, the reader is not called, and
    // nothing is logged, which is why two errors are expected below and not three.
    EXPECT_FALSE(XmlFile::load("user/missing.xml", [](pugi::xml_node) { FAIL(); }));
    EXPECT_EQ(readData("user/account.xml.unreadable"), "<Other/>");
    EXPECT_EQ(readData("user/sim.xml.unreadable"), "<Root/>");
    EXPECT_EQ(takeErrors().size(), 2u);
}

TEST_F(DataTest, FileTextIsUtf8WhateverItsByteOrderMark) {
    // No value means there is no file to read, while an existing empty file gives an empty text.
    // Callers can tell the two apart.
    EXPECT_EQ(FileStringIO::read(path("missing.txt")), std::nullopt);
    writeData("empty.txt", "");
    EXPECT_EQ(FileStringIO::read(path("empty.txt")), "");
    EXPECT_EQ(FileStringIO::read(data.string()), std::nullopt);

    using namespace std::string_view_literals;
    // Each row spells the same two characters, a and U+00E9, which is C3 A9 in UTF-8 and the unit
    // 00E9 in UTF-16. The sv suffix keeps the zero bytes inside the literal, and the split
    // literals stop a hex escape from taking the following "a" as another digit.
    const std::vector<std::pair<std::string_view, std::string_view>> encodings = {
        {"a\xC3\xA9", "plain"},
        {"\xEF\xBB\xBF"
         "a\xC3\xA9",
         "UTF-8"},
        {"\xFF\xFE"
         "a\0\xE9\0"sv,
         "UTF-16LE"},
        {"\xFE\xFF\0a\0\xE9"sv, "UTF-16BE"},
    };
    for (const auto& [bytes, name] : encodings) {
        writeData("t.txt", bytes);
        EXPECT_EQ(FileStringIO::read(path("t.txt")), "a\xC3\xA9") << name;
    }
    // A pair of surrogates is one character; a lone one is damage.
    writeData("t.txt", "\xFF\xFE\x3C\xD8\x55\xDF\x3C\xD8"sv);
    // The units are D83C DF55 D83C. The first two join as 0x10000 + (0x3C << 10) + 0x355 =
    // 0x1F355, and the last, having no partner, becomes U+FFFD.
    EXPECT_EQ(FileStringIO::read(path("t.txt")), "\U0001F355\uFFFD");
    writeData("t.txt", "\xFF\xFE\0\0\x55\xF3\x01\0"sv);
    // FF FE 00 00 marks UTF-32LE, and its first two bytes are also the UTF-16LE mark. The longer
    // mark has to be tried first, or the text would come out as U+0000 and other wrong characters.
    EXPECT_EQ(FileStringIO::read(path("t.txt")), "\U0001F355");

    // Neither folder exists yet; write has to make them.
    EXPECT_TRUE(FileStringIO::write(path("a/b/c.txt"), "made"));
    EXPECT_EQ(readData("a/b/c.txt"), "made");
}

TEST_F(DataTest, KeyValueDataRoundTripsEveryMapInOrder) {
    KeyValueData saved;
    // The keys are out of alphabetical order so that a sorted map would show.
    saved.Int = {{"z", -7}, {"a", 2147483647}};
    saved.String = {{"s", "two\nlines <&> \"q\""}, {"empty", ""}};
    saved.Bool = {{"on", true}, {"off", false}};
    saved.Float = {{"f", 0.1f}, {"top", std::numeric_limits<float>::infinity()}};
    saved.Double = {{"d", 1e300}, {"e", -0.1}, {"bottom", -std::numeric_limits<double>::infinity()}};
    saved.DictStringString = {{"dict", {{"k2", "v2"}, {"k1", "v1"}}}};
    saved.ListString = {{"list", {"b", "", "a"}}};
    // The middle row is an empty dictionary and must keep its place between the other two.
    saved.ListDictStringString = {{"rows", {{{"x", "1"}}, {}, {{"y", "2"}}}}};
    ASSERT_TRUE(saved.Save(path("user/deep/down/kv.txt")));

    KeyValueData loaded;
    loaded.Load(path("user/deep/down/kv.txt"));
    EXPECT_EQ(loaded.Int, saved.Int);
    EXPECT_EQ(loaded.String, saved.String);
    EXPECT_EQ(loaded.Bool, saved.Bool);
    EXPECT_EQ(loaded.Float, saved.Float);
    EXPECT_EQ(loaded.Double, saved.Double);
    EXPECT_EQ(loaded.DictStringString, saved.DictStringString);
    EXPECT_EQ(loaded.ListString, saved.ListString);
    EXPECT_EQ(loaded.ListDictStringString, saved.ListDictStringString);
    // Spelled out in order, so the check does not depend on how the map type compares.
    EXPECT_THAT(loaded.Int, ElementsAre(Pair("z", -7), Pair("a", 2147483647)));
    EXPECT_THAT(sectionsOf("user/deep/down/kv.txt"),
                ElementsAre("int", "string", "bool", "float", "double", "dict_string_string", "list_string",
                            "list_dict_string_string"));

    KeyValueData one;
    one.String["ResourceVer"] = "1.0";
    one.Save(path("one.xml"));
    // Only maps that hold something get a section, so one string yields one section and an empty
    // object none.
    EXPECT_THAT(sectionsOf("one.xml"), ElementsAre("string"));
    KeyValueData().Save(path("none.xml"));
    EXPECT_THAT(sectionsOf("none.xml"), ElementsAre());
    one.Clear();
    EXPECT_TRUE(one.String.empty());
}

TEST_F(DataTest, KeyValueDataParseMergesAndReplacesWholeEntries) {
    KeyValueData kv;
    kv.Int["kept"] = 1;
    kv.DictStringString["d"] = {{"old", "x"}};
    kv.ListString["l"] = {"old"};
    kv.Parse(R"(<Root>
        <int><kv key="new" val=" 5 "/></int>
        <bool><kv key="b" val="TRUE"/></bool>
        <string><kv key="s" val="first"/></string><string><kv key="s2" val="later section"/></string>
        <dict_string_string><dict key="d"><kv key="new" val="y"/></dict></dict_string_string>
        <list_string><list key="l"><v val="a"/><item val="b"/></list></list_string>
        <unknown><kv key="s" val="ignored"/></unknown></Root>)");
    // Parsing adds to what is held: "kept" is not named in the text and stays, and the spaces
    // round 5 are ignored.
    EXPECT_THAT(kv.Int, ElementsAre(Pair("kept", 1), Pair("new", 5)));
    EXPECT_TRUE(kv.Bool.at("b"));
    // Of two sections with the same name only the later one counts, so "s" is gone.
    EXPECT_THAT(kv.String, ElementsAre(Pair("s2", "later section")));
    // An entry that is named again is replaced whole, not merged: "old" does not survive beside
    // "new".
    EXPECT_THAT(kv.DictStringString.at("d"), ElementsAre(Pair("new", "y")));
    // The element names inside a list do not matter, only their order and val.
    EXPECT_THAT(kv.ListString.at("l"), ElementsAre("a", "b"));

    // A fraction for an int, a word other than true or false, a decimal comma, a cut-off document
    // and an empty text are all refused.
    for (const char* bad :
         {"<Root><int><kv key='a' val='1.5'/></int></Root>", "<Root><bool><kv key='a' val='yes'/></bool></Root>",
          "<Root><double><kv key='a' val='1,5'/></double></Root>", "<Root><int>", ""})
        EXPECT_THROW(kv.Parse(bad), Engine::ParseError) << bad;

    // Loading a missing file is no error and leaves the held values alone, whereas a torn one
    // throws and names the file.
    kv.Load(path("missing.xml"));
    EXPECT_EQ(kv.Int.at("kept"), 1);
    writeData("torn.xml", "<Root><int>");
    EXPECT_THAT([&] { kv.Load(path("torn.xml")); },
                testing::ThrowsMessage<Engine::ParseError>(testing::HasSubstr("torn.xml")));
}
