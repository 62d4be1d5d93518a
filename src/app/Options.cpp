/*
 * Declares the command line's options and turns its outcome into either a filled Options or an
 * exit code. declareOptions must run before parseCommandLine, and the Options it was given must
 * still exist then, because the parser writes through references to it.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "Common/config/CfgGeneral.h"
#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"

namespace Bistro {

namespace {

constexpr int MinSidePixels = 100;
constexpr int MaxSidePixels = 8192;
constexpr int UsageExitCode = 2;

Engine::Vec2i parseSize(const std::string& text) {
    const std::vector<std::string> sides = Engine::split(text, 'x');
    const auto side = [&](const std::string& written) {
        // Text that is not a number becomes 0, which is below MinSidePixels and so ends in the
        // same error as a side that is too small.
        const int pixels = Engine::tryParseInt(written).value_or(0);
        // The number of parts is checked along with each side: "800" yields one part that front
        // and back would share, and "800x600x2" yields three, so both are refused.
        if (sides.size() == 2 && pixels >= MinSidePixels && pixels <= MaxSidePixels) return pixels;
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WIDTHxHEIGHT with sides from {} to {}", text,
                                                         MinSidePixels, MaxSidePixels));
    };
    return {side(sides.front()), side(sides.back())};
}

} // namespace

std::string dataFolderOf(const Options& options) {
    return options.dataFolder.empty() ? Engine::Files::defaultDataFolder("bistro").string() : options.dataFolder;
}

void declareOptions(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", [] { return Common::applicationVersion(); });
    commandLine.add_option("--data", options.dataFolder, "Folder for saves (default: $XDG_DATA_HOME/bistro)")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); }, "Window size in pixels")
        ->type_name("WxH");

    const std::string developers = "For developers";
    commandLine.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME")->group(developers);
    commandLine
        .add_option("--level", options.level, "Start this match-three level; with --scene Game it returns to the map")
        ->type_name("ID")
        ->group(developers);
    commandLine.add_flag("--debug", options.debug, "Show the developer panels")->group(developers);
}

std::optional<int> parseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    // Success is itself a ParseError in CLI11, so its handler has to come first; otherwise help
    // and version would be reported as bad options. The error thrown by parseSize is a ParseError
    // too and ends here with code 2.
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", commandLine.get_name(), error.what());
        return UsageExitCode;
    }
}

} // namespace Bistro
