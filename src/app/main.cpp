/*
 * Parses the command line, starts the game, runs the window until it ends, then shuts down. Help,
 * version and bad options return before the engine is touched.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "Engine/audio/Audio.h"
#include "Engine/core/Random.h"
#include "Engine/platform/App.h"
#include "Engine/platform/Window.h"
#include "app/Game.h"

using namespace Engine;

int main(int argc, char** argv) try {
    Bistro::Options options;
    CLI::App commandLine("Maple Street Bistro: a restaurant, match-three and merge game", "bistro");
    Bistro::declareOptions(commandLine, options);
    if (const auto exitCode = Bistro::parseCommandLine(commandLine, argc, argv)) return *exitCode;

    Random::global() = Random(std::random_device()());
    // Runs before the window opens, so an unknown scene name ends in the handler below with code 1
    // and no window.
    Bistro::start(options);
    Window::open("枫叶街小馆 · Maple Street Bistro", options.size);
    Audio::open();
    Window::run();

    App::shutdown();
    Audio::close();
    Window::close();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bistro: {}\n", error.what());
    return 1;
}
