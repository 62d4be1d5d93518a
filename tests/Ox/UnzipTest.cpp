#include <gmock/gmock.h>
#include <zip.h>

#include "Engine/platform/Files.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/data/Unzip.h"
#include "support/GameTest.h"

using namespace Ox;
namespace fs = std::filesystem;

namespace {

struct ZipEntry {
    std::string name;
    std::string bytes;
    /// Deflated otherwise.
    bool stored = false;
};

class UnzipTest : public EngineTest {
protected:
    /// An archive in the order given; a name ending in "/" is a folder entry.
    std::string zipOf(const std::vector<ZipEntry>& entries) const {
        const fs::path file = data.parent_path() / (data.filename().string() + ".zip");
        zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const ZipEntry& entry : entries) {
            if (entry.name.ends_with('/')) {
                zip_dir_add(zip, entry.name.c_str(), 0);
                continue;
            }
            zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
            const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, 0);
            zip_set_file_compression(zip, index, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        }
        EXPECT_EQ(zip_close(zip), 0);
        std::string bytes = Engine::Files::read(file).value();
        fs::remove(file);
        return bytes;
    }

    /// Ships `archive` and runs the unpack for `version`; returns what `Exe` did.
    bool unpack(const std::string& archive, const std::string& version = "1.0.0-2026.01.05") {
        writeData("shipped/PersistentData.zip", archive);
        UnzipStreamingToPersistent unzip;
        unzip.Archive = (data / "shipped/PersistentData.zip").string();
        unzip.Version = version;
        unzip.OnComplete = [this] { ++completions; };
        const bool unpacked = unzip.Exe();
        EXPECT_TRUE(unzip.IsDone);
        return unpacked;
    }

    std::string installedVersion() const {
        KeyValueData marker;
        marker.Load(PathHelper::GetPersistentDataPath() + "user/update/unzip_flag.txt");
        return marker.String.contains("ResourceVer") ? marker.String.at("ResourceVer") : "(none)";
    }

    int completions = 0;
};

} // namespace

TEST_F(UnzipTest, AFirstStartUnpacksEverythingAndMarksTheVersion) {
    const std::string large(10'000, 'x');
    writeData("user/account.xml", "the player's");
    const std::string archive = zipOf({{"config/", ""},
                                       {"config/game/entity.xml", "<entity/>"},
                                       {"top.txt", "top", true},
                                       {"config/large.xml", large},
                                       {"empty/", ""}});
    EXPECT_TRUE(unpack(archive));

    EXPECT_EQ(readData("config/game/entity.xml"), "<entity/>");
    EXPECT_EQ(readData("top.txt"), "top");
    EXPECT_EQ(readData("config/large.xml"), large);
    EXPECT_TRUE(fs::is_directory(data / "empty"));
    EXPECT_EQ(readData("user/account.xml"), "the player's");
    EXPECT_EQ(installedVersion(), "1.0.0-2026.01.05");
    EXPECT_EQ(completions, 1);
}

TEST_F(UnzipTest, TheMarkerDecidesWhetherToUnpack) {
    const std::string archive = zipOf({{"config/a.xml", "new"}});
    const struct {
        const char* marker;
        bool unpacks;
    } cases[] = {
        {R"(<Root><string><kv key="ResourceVer" val="1.0"/></string></Root>)", false},
        {R"(<Root><string><kv key="ResourceVer" val="0.9"/></string></Root>)", true},
        {R"(<Root><string><kv key="ResourceVer" val="1.0 "/></string></Root>)", true},
        {R"(<Root><string><kv key="Other" val="1.0"/></string></Root>)", true},
        // A marker torn or mangled must not stop every start.
        {R"(<Root><string><kv key="ResourceVer" val=)", true},
        {R"(<Root><int><kv key="ResourceVer" val="1.0"/></int></Root>)", true},
    };
    for (const auto& [marker, unpacks] : cases) {
        writeData("config/a.xml", "old");
        writeData("user/update/unzip_flag.txt", marker);
        completions = 0;
        EXPECT_EQ(unpack(archive, "1.0"), unpacks) << marker;
        EXPECT_EQ(readData("config/a.xml"), unpacks ? "new" : "old") << marker;
        EXPECT_EQ(installedVersion(), "1.0") << marker;
        EXPECT_EQ(completions, 1) << marker;
    }
}

TEST_F(UnzipTest, TheMarkerKeepsItsOtherEntries) {
    writeData("user/update/unzip_flag.txt", R"(<Root><int><kv key="Count" val="3"/></int>
        <string><kv key="Note" val="kept"/><kv key="ResourceVer" val="0.9"/></string></Root>)");
    EXPECT_TRUE(unpack(zipOf({{"a.txt", "a"}}), "1.0"));

    KeyValueData marker;
    marker.Load(PathHelper::GetPersistentDataPath() + "user/update/unzip_flag.txt");
    EXPECT_EQ(marker.Int.at("Count"), 3);
    EXPECT_EQ(marker.String.at("Note"), "kept");
    EXPECT_EQ(marker.String.at("ResourceVer"), "1.0");
}

TEST_F(UnzipTest, EntriesThatWouldLandOutsideAreRefused) {
    const fs::path outside = data.parent_path() / (data.filename().string() + "-outside.txt");
    const std::string absolute = (data / "sub/absolute.txt").string();
    EXPECT_TRUE(unpack(zipOf({{"../" + outside.filename().string(), "escaped"},
                              {"config/../../" + outside.filename().string(), "escaped"},
                              {absolute, "escaped"},
                              {"config/fine.xml", "fine"},
                              {"config/..name.xml", "a name, not a way up"}})));

    EXPECT_FALSE(fs::remove(outside));
    EXPECT_FALSE(fs::exists(data / "sub"));
    EXPECT_EQ(readData("config/fine.xml"), "fine");
    EXPECT_EQ(readData("config/..name.xml"), "a name, not a way up");
    EXPECT_EQ(takeErrors().size(), 3u);
    EXPECT_EQ(installedVersion(), "(none)");
}

TEST_F(UnzipTest, AnEntryThatCannotBeWrittenLeavesTheVersionUnmarked) {
    const std::string archive = zipOf({{"config/a.xml", "a"}, {"config/b.xml", "b"}, {"config/c.xml", "c"}});
    fs::create_directories(data / "config/b.xml");
    EXPECT_TRUE(unpack(archive));
    EXPECT_EQ(readData("config/a.xml"), "a");
    EXPECT_EQ(readData("config/c.xml"), "c");
    EXPECT_EQ(installedVersion(), "(none)");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(takeErrors().size(), 1u);

    // The next start tries again.
    fs::remove(data / "config/b.xml");
    EXPECT_TRUE(unpack(archive));
    EXPECT_EQ(readData("config/b.xml"), "b");
    EXPECT_EQ(installedVersion(), "1.0.0-2026.01.05");
}

TEST_F(UnzipTest, ADamagedEntryIsSkippedAndTheRestUnpacked) {
    std::string archive = zipOf({{"a.txt", "first"}, {"b.txt", "DAMAGED-HERE", true}, {"c.txt", "third"}});
    archive.replace(archive.find("DAMAGED-HERE"), 12, "damaged-here");
    EXPECT_FALSE(ZipHelper::ExtractAll(archive, data.string()));
    EXPECT_EQ(readData("a.txt"), "first");
    EXPECT_FALSE(fs::exists(data / "b.txt"));
    EXPECT_EQ(readData("c.txt"), "third");
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(UnzipTest, AnArchiveThatCannotBeReadChangesNothing) {
    writeData("user/update/unzip_flag.txt", R"(<Root><string><kv key="ResourceVer" val="0.9"/></string></Root>)");
    // The player is told which file is at fault.
    for (const std::string& archive : {std::string(), std::string("not a zip at all")})
        EXPECT_THAT([&] { unpack(archive, "1.0"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("PersistentData.zip")));

    UnzipStreamingToPersistent unzip;
    unzip.Archive = "no such archive.zip";
    unzip.OnComplete = [this] { ++completions; };
    EXPECT_THROW(unzip.Exe(), std::runtime_error);
    EXPECT_FALSE(unzip.IsDone);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(installedVersion(), "0.9");
}

TEST_F(UnzipTest, TheShippedArchiveIsAmongTheShippedFiles) {
    const std::optional<std::string> shipped = StreamingAssetReader::read("PersistentData.zip");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(StreamingAssetReader::read_WebRequest("PersistentData.zip"), shipped);
    EXPECT_EQ(StreamingAssetReader::read("missing.zip"), std::nullopt);
    EXPECT_EQ(StreamingAssetReader::getUrl("config/a.xml"), "file://" + data.string() + "/config/a.xml");
}
