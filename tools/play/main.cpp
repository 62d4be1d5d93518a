/*
 * Turns the command line into a Play::Setup, loads the whole script into memory, then hands both
 * to a Driver. Failures that surface as exceptions end in one handler, which prints them to stderr
 * and returns 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Engine/platform/Files.h"
#include "play/Driver.h"

using namespace Engine;

namespace {

std::string readScript(const std::string& name) {
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto text = Files::read(name)) return *std::move(text);
    throw std::runtime_error("cannot read " + name);
}

} // namespace

// The try covers the whole body, so the locals are already destroyed when the handler runs and it
// can't use them.
int main(int argc, char** argv) try {
    Play::Setup setup;
    std::string script;
    bool verbose = false;
    CLI::App commandLine("Plays Maple Street Bistro from a script, without a window", "bistro-play");
    Bistro::declareOptions(commandLine, setup.game);
    commandLine.add_option("--seed", setup.seed, "Seed of all chance");
    commandLine.add_option_function<std::string>(
        "--now",
        [&](const std::string& text) {
            setup.now = DateTime::parse(text);
            // Text that doesn't parse, such as "tomorrow", is rejected here, before the script is
            // read.
            if (!setup.now) throw CLI::ValidationError("--now", "expected \"yyyy-MM-dd HH:mm:ss\"");
        },
        "What the wall clock reads at the start");
    commandLine.add_option("--notes", setup.notes,
                           "The player's notes, which autoplay reads at its start and writes at its end");
    commandLine.add_flag("--keep-going", setup.keepGoing, "Go on after errors in the game's log, and fail at the end");
    commandLine.add_flag("--verbose", verbose, "Print the whole log");
    commandLine.add_option("script", script, "The script, or - for standard input")->required();
    // Tests for presence, not value: an exit code of 0 also ends the program here.
    if (const auto exitCode = Bistro::parseCommandLine(commandLine, argc, argv)) return *exitCode;

    if (verbose) Log::setPrintLevel(Log::Level::Info);
    const std::string text = readScript(script);
    Play::Driver(setup).run(text, script == "-" ? "script" : script);
    // A run that returns normally still fails if errors were logged; three of them give 1, not 3.
    return Log::errorCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "bistro-play: {}\n", error.what());
    return 1;
}
