// A board for the firing systems of special pieces, with the queues and view hooks emptied for every case.
#pragma once

#include <vector>

#include "GameMt/MtTest.h"

/// The board and the queues live for the process: `fresh` starts them afresh.
class SpecialTest : public MtTest {
protected:
    SpecialTest() { fresh(); }

    static void fresh();
    /// Unbinds what the move flow binds between its steps, so that no later test reaches a finished one.
    static void unbindFlow();
    static GameMt::Cell& at(int x, int y) { return *GameMt::MapHelper::getCell(x, y); }
    /// A blocking cover over the cell's piece.
    static void cover(int x, int y);
    /// Sets the pieces at these cells off and runs one round, with the bomb step and perhaps the rainbow step, to its
    /// end; says how often it completed.
    static int fire(const std::vector<GameMt::Coord>& specials, bool rainbows = true);
};
