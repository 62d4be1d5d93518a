/*
 * Picks one of three commands by name and number of arguments, with all output paths for a build
 * derived from where the program itself lies. A call that makes no sense comes back as false and
 * prints the usage; work that fails throws and prints its own message. Both end with a failing
 * exit code.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"
#include "assets/Build.h"
#include "assets/sprites/ContactSheet.h"
#include "assets/sprites/TileImages.h"

namespace {

using namespace Assets;

constexpr const char* Usage = R"(usage: bistro-assets build CONTENT
           builds share/bistro beside this program's folder, and tiles/ there with the pictures that the level
           files show in the level editor; $BISTRO_ASSET_CACHE names a cache to share
       bistro-assets sheet PREFIX OUT.png [BACKGROUND]
           draws every built sprite whose name begins with PREFIX, with labels, on a colour such as '#335577'
       bistro-assets lay FOLDER OUT.png [WIDTH] [BACKGROUND]
           the same for every PNG below FOLDER, each scaled to WIDTH pixels wide, labelled with its file name
)";

// Linux links `/proc/self/exe` to the running program, so the working directory does not matter:
// `/b/bin/bistro-assets` gives `/b`.
Path buildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }
Path shippedFolder() { return buildFolder() / "share/bistro"; }

Path cacheFolder() {
    const char* shared = std::getenv("BISTRO_ASSET_CACHE");
    // A variable that is set but empty counts as not set.
    return shared && *shared ? shared : buildFolder() / "assets/cache";
}

bool run(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "build") {
        runBuild({args[1], shippedFolder(), buildFolder() / "assets/stamps", Cache(cacheFolder())});
        // Takes the folder that the build fills, so it has to come second.
        writeTileImages(shippedFolder(), buildFolder() / "tiles");
        return true;
    }
    if ((args.size() == 3 || args.size() == 4) && args[0] == "sheet") {
        // A colour that does not parse writes no picture and leads to the usage text.
        const auto background = Engine::tryParseColor(args.size() == 4 ? args[3] : "#cfc6b4");
        if (background) writeFile(args[2], contactSheet(shippedFolder(), args[1], *background).toPng());
        return background.has_value();
    }
    if ((args.size() >= 3 && args.size() <= 5) && args[0] == "lay") {
        // A width left out is passed on as 0, while one that is not a number leaves this empty and
        // stops the command. To give a background, the width must be given too.
        const auto width = args.size() >= 4 ? Engine::tryParseInt(args[3]) : std::optional<int>(0);
        const auto background = Engine::tryParseColor(args.size() == 5 ? args[4] : "#cfc6b4");
        if (width && background) writeFile(args[2], contactSheetOfFolder(args[1], *width, *background).toPng());
        return width && background;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (run({argv + 1, argv + argc})) return EXIT_SUCCESS;
        fmt::print(stderr, "{}", Usage);
    } catch (const std::exception& e) {
        fmt::print(stderr, "{}\n", e.what());
    }
    return EXIT_FAILURE;
}
