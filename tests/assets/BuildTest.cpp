/*
 * Runs the whole asset build on a small content folder of its own and inspects what lands in the
 * shipped folder. The fixture writes one table, one drawing, one model and the icon; a test then
 * changes or adds sources and builds again. Stamps and cache stay in the same scratch folder
 * between builds of one test, which is what lets the tests tell rebuilt results from kept ones.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Engine/core/Markup.h"
#include "Engine/core/MeshData.h"
#include "assets/Build.h"
#include "assets/pictures/Picture.h"

using namespace Assets;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

class BuildTest : public testing::Test {
protected:
    BuildTest() {
        // mkdtemp replaces the six X in place, so the string must be writable and holds the real
        // folder name afterwards. Each test gets a fresh folder, with no stamps from another.
        std::string folder = (fs::temp_directory_path() / "bistro-assets-XXXXXX").string();
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
        root = folder;
        write("config/Food.tsv", "[Main]\nid\tname\n1\tPizza\n");
        write("art/Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
            <circle cx="5" cy="5" r="4" fill="#f00"/></svg>)");
        // The ball has radius 20 and its centre at height 20, so its top is at 40, which a test
        // below checks on the mesh. `bake` and `mesh` ask for a sprite and a mesh of the same
        // model.
        write("models/Props.xml", R"(<models><model name="Ball" color="#f00"><sphere r="20" pos="0,20,0"/>
            <bake/><mesh/></model></models>)");
        write("icon/Bistro.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
            <rect width="10" height="10" rx="3" fill="#f96"/></svg>)");
    }
    ~BuildTest() override { fs::remove_all(root); }

    void write(const std::string& relativePath, std::string_view text) const {
        writeFile(root / "content" / relativePath, text);
    }
    // Each call opens the cache anew on the same folder, so what one build learned reaches the
    // next only through the disk.
    void build() const { runBuild({root / "content", shipped(), root / "stamps", Cache(root / "cache")}); }
    /// The message of the build's failure, or empty.
    std::string failureOf() const {
        try {
            build();
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }
    Path shipped() const { return root / "share"; }
    std::string version() const { return readFile(shipped() / "version.txt"); }

    Path root;
};

} // namespace

TEST_F(BuildTest, TablesAndArtShipAndOnlyWhatChangedIsBuiltAgain) {
    build();
    EXPECT_TRUE(fs::exists(shipped() / "PersistentData.zip"));
    EXPECT_EQ(Picture::fromPng(readFile(shipped() / "icon.png")).size, Vec2i(256));
    EXPECT_THAT(readFile(shipped() / "sprites.xml"), HasSubstr("\"Dot\""));
    EXPECT_THAT(readFile(shipped() / "sprites.xml"), HasSubstr("\"Props/Ball\""));
    const Engine::MeshData ball = Engine::MeshData::deserialize(readFile(shipped() / "meshes/Props/Ball.mesh"));
    EXPECT_GT(ball.indices.size(), 100u);
    // A little room is left because a mesh only approximates the sphere with flat faces.
    EXPECT_NEAR(ball.boundsMax.y, 40, 0.5);
    const std::string first = version();
    EXPECT_EQ(first.size(), 12u);

    // Write times are the evidence here: a step that ran again would rewrite its file and move the
    // time, even with equal content.
    const auto packedAt = fs::last_write_time(shipped() / "PersistentData.zip");
    const auto drawnAt = fs::last_write_time(shipped() / "sprites.xml");
    build();
    EXPECT_EQ(fs::last_write_time(shipped() / "PersistentData.zip"), packedAt);
    EXPECT_EQ(version(), first);

    write("config/Food.tsv", "[Main]\nid\tname\n1\tPasta\n");
    build();
    // Only the table changed, so the version must differ while the sprites keep their old write
    // time.
    EXPECT_NE(version(), first);
    EXPECT_EQ(fs::last_write_time(shipped() / "sprites.xml"), drawnAt);

    // A deleted result is made again, even though no source changed.
    fs::remove(shipped() / "version.txt");
    build();
    EXPECT_EQ(version().size(), 12u);
}

TEST_F(BuildTest, ABrokenSourceFailsTheBuildNamingFileAndLine) {
    build();
    const std::string shippedVersion = version();
    const std::pair<const char*, const char*> faults[] = {
        {"config/Food.tsv", "[Main]\nid\tname\n1\tPizza\textra\n"},
        {"art/Dot.svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n<circle r='${nope}'/></svg>"},
        {"art/Dot.svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n<circle r='1'></svg>"},
    };
    for (const auto& [file, text] : faults) {
        const std::string good = readFile(root / "content" / file);
        write(file, text);
        EXPECT_THAT(failureOf(), testing::MatchesRegex(fmt::format(".*{}:[23]: .*", file))) << text;
        // The good text goes back before the next fault, so each failure has a single cause.
        write(file, good);
    }
    EXPECT_EQ(failureOf(), "");
    // With the sources restored, the version is the old one again: the failed builds in between
    // left no trace in it.
    EXPECT_EQ(version(), shippedVersion);
}

TEST_F(BuildTest, ModelsKeepTheirOwnElementsWhereTheKitDefinesTheSameNames) {
    // The kit's `icon` and `panel` widgets hold everywhere; in a model the same tags are an output and a shape.
    write("styles/kit.xml", readFile("content/styles/kit.xml"));
    // Read relative to the working directory, so the tests must run from the top of the project.
    // The guide's own example is built here and has to stay valid.
    const std::string guide = readFile("docs/models.md");
    const size_t from = guide.find("<models>"), to = guide.find("</models>");
    ASSERT_NE(to, std::string::npos);
    // The length runs from the opening tag to the end of the closing one, hence the closing tag's
    // size is added.
    write("models/Game2/Hall.xml", guide.substr(from, to + std::string_view("</models>").size() - from));
    write("models/Props.xml", R"(<models><model name="Screen"><panel points="-20,0 20,0 0,30" depth="4"/>
        <icon/></model></models>)");
    build();
    const std::string sprites = readFile(shipped() / "sprites.xml");
    // The quotes belong to the search: without the closing one, Chair would also be found in
    // Chair_Side.
    for (const char* name :
         {"\"Game2/Hall/Chair\"", "\"Game2/Hall/Chair_Side\"", "\"Game2/Icon/Chair\"", "\"Props/Screen\""})
        EXPECT_THAT(sprites, HasSubstr(name));
}

TEST_F(BuildTest, AWorldMapSectionIsLaidOutAgainWhenItsDescriptionOrItsRowChanges) {
    write("worldmap/themes/Lawn.xml", R"(<theme><scatter mesh="Props/Ball" radius="3"/></theme>)");
    // The node count stands in two places, the section's description and its table row, and the
    // build demands that they agree. Separate arguments let a test make them differ.
    const auto describe = [&](int nodes, int rowNodes) {
        write("worldmap/sections/001.xml",
              fmt::format(R"(<section theme="Lawn" nodes="{}" bends="0 30 -30"/>)", nodes));
        write("config/world_map/world_section.tsv",
              fmt::format("[world_section]\nid\tEnabled\tLevelNodeCount\tLookDistance\tCurrentLevelDistance\n"
                          "Home/Section/001\ttrue\t{}\t60\t50\n",
                          rowNodes));
    };
    const auto levelNodes = [&] {
        const std::string section = readFile(shipped() / "templates/Home/Section/001.xml");
        int count = 0;
        // Counts the references to the level node template in the built section; stepping on by
        // one character keeps the search from finding the same place again.
        for (size_t at = 0; (at = section.find("templates/Home/LevelNode\"", at)) != std::string::npos; ++at) ++count;
        return count;
    };
    describe(3, 3);
    build();
    EXPECT_EQ(levelNodes(), 3);
    EXPECT_TRUE(fs::exists(shipped() / "meshes/Home/Section/001/Ground.mesh"));
    EXPECT_TRUE(fs::exists(shipped() / "templates/Home/Section/001.xml"));

    describe(4, 4);
    build();
    EXPECT_EQ(levelNodes(), 4);

    // Only the row changes, to 5 against the described 4. The failure shows that the row alone is
    // enough to have the section laid out again.
    describe(4, 5);
    EXPECT_THAT(failureOf(), testing::MatchesRegex(".*worldmap/sections/001.xml:1: .*4 level nodes.*"));
}
