// The real merge scene on small tables and item views of the tests' own (tests/fixtures/merge).
#pragma once

#include <string>

#include "Engine/core/Math.h"
#include "GameMerge/board/Entity.h"
#include "support/GameTest.h"

class MergeTest : public GameTest {
protected:
    /// Enters the merge board. A second call leaves it and enters it again, which restores the board from its save.
    void enter();
    /// Leaves the board for another scene, so that a save can be changed while the mode is closed.
    void leave();

    /// The item in the cell, or none.
    static GameMerge::EntityPtr at(int x, int y);
    /// A new item in the cell, as the start puts a restored one there.
    static GameMerge::EntityPtr put(const std::string& id, int x, int y);
    /// Fills every empty cell with a plain item.
    static void fillBoard();
    static int itemCount();
};
