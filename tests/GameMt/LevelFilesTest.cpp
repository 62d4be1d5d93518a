// The shipped level files as the level editor opens them: every tile names a picture that the asset build wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "assets/build/Disk.h"

namespace {

const std::filesystem::path LevelFolder = "content/config/game_level/level";

} // namespace

TEST(LevelFilesTest, EveryTileShowsAPictureThatTheBuildWrote) {
    const std::regex image(R"re(<image [^>]*source="([^"]+)")re");
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LevelFolder)) {
        SCOPED_TRACE(entry.path().string());
        const std::string text = Assets::readFile(entry.path());
        int tiles = 0, pictures = 0;
        for (auto at = text.find("<tile "); at != std::string::npos; at = text.find("<tile ", at + 1)) ++tiles;
        for (std::sregex_iterator found(text.begin(), text.end(), image), end; found != end; ++found, ++pictures)
            EXPECT_TRUE(std::filesystem::exists(LevelFolder / (*found)[1].str())) << (*found)[1].str();
        EXPECT_EQ(pictures, tiles) << "a tile without a picture shows nothing in the editor";
        ++levels;
    }
    EXPECT_GT(levels, 1);
}
