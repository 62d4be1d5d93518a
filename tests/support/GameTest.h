// Fixtures. Every test runs in a process of its own, on a fresh data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "play/Driver.h"

/// The engine alone, on a stepped clock. An error in the log fails the test unless `takeErrors` took it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Runs whole frames of 1/60 s.
    static void runFor(double seconds);
    static void runFrames(int count);
    std::vector<std::string> takeErrors();
    /// Writes a file under the data folder, such as a save for the game to find.
    void writeData(const std::string& relativePath, std::string_view text) const;
    /// Empty when the file is missing.
    std::string readData(const std::string& relativePath) const;
    /// Ships a file of the test's own, such as a scene, beside what the asset build made.
    void ship(const std::filesystem::path& relativePath, std::string_view bytes);

    std::filesystem::path data;
    std::filesystem::path realShipped;
    std::vector<std::string> errors;
    int logListener = 0;
};

/// The real game: `start("GameSim").run("tap Bottom/btnMenu\n until FoodList")`.
class GameTest : public EngineTest {
protected:
    ~GameTest() override;

    /// Copies "tests/fixtures/NAME" over the data folder; call it before `start`.
    void useFixture(const std::string& name) const;
    /// Starts in the named scene, or the loading scene. The driver then throws on errors in the log.
    Play::Driver& start(const std::string& scene = {}, const std::string& level = {});

    /// Change it before `start`.
    Play::Setup setup;
    std::unique_ptr<Play::Driver> game;
};
