#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "Engine/platform/Files.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/extras/data/AssetBundlePath.h"
#include "Ox/extras/data/DataEncryption.h"
#include "Ox/extras/data/DirectoryCopy.h"
#include "Ox/extras/data/Md5.h"
#include "Ox/extras/data/Settings.h"
#include "Ox/extras/data/ZipPack.h"
#include "support/GameTest.h"

using namespace Ox;
namespace fs = std::filesystem;

namespace {

constexpr int32_t Key = 0x1234A5;
constexpr char KeyByte = static_cast<char>(0xA5);

std::string scrambled(std::string_view payload) {
    std::string file(DataEncryption::Header);
    file.resize(DataEncryption::PayloadOffset, '#');
    for (char byte : payload) file.push_back(static_cast<char>(byte ^ KeyByte));
    return file;
}

TEST(DataEncryptionTest, UnscramblesThePayloadAndLeavesOtherDataAsItIs) {
    const std::string header(DataEncryption::Header);
    struct Case {
        const char* what;
        std::string data;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"a scrambled file", scrambled(std::string("hello\0\xff", 7)), std::string("hello\0\xff", 7)},
        {"header block alone", scrambled(""), ""},
        {"63 bytes with the header", header + std::string(32, '#'), header + std::string(32, '#')},
        {"the header alone", header, header},
        {"no header", std::string(100, 'x'), std::string(100, 'x')},
        {"the header but one letter", "quenwick" + header.substr(8) + std::string(40, '#'),
         "quenwick" + header.substr(8) + std::string(40, '#')},
        {"empty", "", ""},
    };
    const DataEncryption decryption(Key);
    for (const Case& c : cases) {
        std::string data = c.data;
        decryption.Decryption(data);
        EXPECT_EQ(data, c.expected) << c.what;
    }
}

TEST(DataEncryptionTest, TakesTheBuildsKeyAndRandomDataNeverBreaksIt) {
    EXPECT_EQ(DataEncryption().m_nKey, ExtrasSettings::dataScrambleKey());
    DataEncryption decryption;
    decryption.SetKey("anything");
    EXPECT_EQ(decryption.m_nKey, ExtrasSettings::dataScrambleKey());

    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        std::string data = round % 2 ? std::string(DataEncryption::Header) : std::string{};
        data.resize(data.size() + random() % 80);
        for (size_t i = round % 2 ? DataEncryption::Header.size() : 0; i < data.size(); ++i)
            data[i] = static_cast<char>(random());
        const std::string before = data;
        decryption.Decryption(data);
        EXPECT_EQ(data.size(), round % 2 && before.size() >= DataEncryption::PayloadOffset
                                   ? before.size() - DataEncryption::PayloadOffset
                                   : before.size());
    }
}

TEST(Md5Test, DigestsUtf16AndDropsLeadingZeros) {
    EXPECT_EQ(Md5::GetString("abc"), "ce1473cf80c6b3fda8e3dfc06adc315");
    // The digest of no bytes, d41d8cd98f00b204e9800998ecf8427e, has three bytes below 16.
    EXPECT_EQ(Md5::GetString(""), "d41d8cd98f0b24e980998ecf8427e");
    // "é" is one UTF-16 unit, "😀" a pair of them.
    EXPECT_EQ(Md5::GetString("\xc3\xa9"), "ed71e8ffd3d8c47c1a2e22c53cd384aa");
    EXPECT_EQ(Md5::GetString("\xf0\x9f\x98\x80"), "713b431f5caad142bea157989c96852");
}

class DirectoryCopyTest : public EngineTest {
protected:
    void put(const fs::path& file, std::string_view text) const {
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(Engine::Files::write(file, text));
    }
    static std::string content(const fs::path& file) { return Engine::Files::read(file).value_or("(missing)"); }
};

TEST_F(DirectoryCopyTest, CopiesEveryFileToItsRelativePath) {
    // The source folder's name comes again deeper down: only the leading one goes.
    const fs::path src = data / "src";
    put(src / "top.txt", "top");
    put(src / "a" / "src" / "deep.txt", "deep");
    put(src / "a" / "b" / "c" / "leaf.bin", "leaf");
    fs::create_directories(src / "empty" / "inner");
    const fs::path dst = data / "out" / "dst";
    put(dst / "top.txt", "old");

    DirectoryCopy::Copy(src.string(), dst.string());

    EXPECT_EQ(content(dst / "top.txt"), "top");
    EXPECT_EQ(content(dst / "a" / "src" / "deep.txt"), "deep");
    EXPECT_EQ(content(dst / "a" / "b" / "c" / "leaf.bin"), "leaf");
    EXPECT_FALSE(fs::exists(dst / "empty"));
    EXPECT_FALSE(fs::exists(dst / "a" / "deep.txt"));
    EXPECT_EQ(content(src / "top.txt"), "top");
}

TEST_F(DirectoryCopyTest, AMissingSourceIsAnError) {
    EXPECT_THROW(DirectoryCopy::Copy((data / "nowhere").string(), (data / "dst").string()), fs::filesystem_error);
}

TEST_F(DirectoryCopyTest, BundlesSitUnderTheDataFolder) {
    // This platform keeps no bundles of its own, so nothing comes between the folder and the path.
    EXPECT_EQ(AssetBundlePathHelper::GetPath("ui/main.ab"), PathHelper::GetPersistentDataPath() + "ui/main.ab");
}

class ZipPackTest : public EngineTest {};

std::string samples(std::initializer_list<float> values) {
    std::string out;
    for (float value : values) {
        const auto bits = std::bit_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (i * 8)) & 0xFF));
    }
    return out;
}

TEST_F(ZipPackTest, PackedSamplesOpenWithTheUnzipToolAndTheSamePassword) {
    const std::string password = ExtrasSettings::sampleArchivePassword();
    ASSERT_FALSE(password.empty());
    const std::string data = samples({0.0f, 0.5f, -1.0f, 0.25f, 1.0f});
    const std::string archive = ZipPack::pack({{"data", data}}, password, ZipPack::SmallestLevel);

    EXPECT_EQ(ZipPack::read(archive, "data", password), data);
    EXPECT_THROW(ZipPack::read(archive, "data", password + "x"), std::runtime_error);
    EXPECT_THROW(ZipPack::read(archive, "data", ""), std::runtime_error);
    EXPECT_THROW(ZipPack::read(archive, "other", password), std::runtime_error);

    const fs::path file = this->data / "samples.zip";
    ASSERT_TRUE(Engine::Files::write(file, archive));
    const fs::path out = this->data / "unpacked";
    const std::string command =
        "unzip -q -P '" + password + "' '" + file.string() + "' -d '" + out.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Engine::Files::read(out / "data").value_or(""), data);
    // Without the password the tool cannot open the entry.
    const std::string refused =
        "unzip -q -P wrong -o '" + file.string() + "' -d '" + (this->data / "refused").string() + "' > /dev/null 2>&1";
    EXPECT_NE(std::system(refused.c_str()), 0);
}

TEST_F(ZipPackTest, DamagedArchivesAreAnError) {
    const std::string password = ExtrasSettings::sampleArchivePassword();
    const std::string archive = ZipPack::pack({{"data", std::string(1000, 'a')}}, password, ZipPack::SmallestLevel);
    std::vector<std::pair<const char*, std::string>> cases{
        {"empty", ""},
        {"not an archive", "hello, this is text"},
        {"the first half", archive.substr(0, archive.size() / 2)},
        {"all but the last byte", archive.substr(0, archive.size() - 1)},
    };
    std::mt19937 random(3);
    for (int round = 0; round < 20; ++round) {
        std::string noise(random() % 200, '\0');
        for (char& byte : noise) byte = static_cast<char>(random());
        cases.emplace_back("random bytes", noise);
    }
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW(ZipPack::read(bytes, "data", password), std::runtime_error) << what;
}

} // namespace
