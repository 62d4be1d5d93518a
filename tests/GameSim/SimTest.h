// A fresh data folder with the restaurant's shipped tables unpacked, or tables of a test's own.
#pragma once

#include <string>
#include <vector>

#include "Engine/core/Log.h"

#include "support/GameTest.h"

class SimTest : public EngineTest {
protected:
    SimTest();
    ~SimTest() override;

    /// Unpacks the shipped tables and loads them.
    void loadShippedTables();
    /// A table under "config/game_sim/", built as the asset build builds it.
    void writeTable(const std::string& name, const std::string& tsv) const;
    /// Every restaurant table with a header and no rows; a test then writes the ones it is about.
    void writeEmptyTables() const;

    /// What the game logged at this level, from the test's start.
    std::vector<std::string> logged(Engine::Log::Level level) const;

private:
    std::vector<Engine::Log::Entry> entries;
    int listener = 0;
};
