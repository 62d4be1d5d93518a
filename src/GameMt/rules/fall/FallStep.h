// One step of gravity over the whole board: every piece that can move goes down by at most one cell, straight or
// diagonally past what holds its neighbours.
#pragma once

#include <vector>

namespace GameMt {

class Map;
struct Cell;
struct Entity;

struct FallStepRetItem {
    Entity* e = nullptr;
    /// Where it came from and where it went.
    Cell* cell1 = nullptr;
    Cell* cell2 = nullptr;
};

class FallStep {
public:
    static FallStep& ins();

    /// Rows from the bottom up: first straight falls across the row, then diagonal slides. Changes the board.
    const std::vector<FallStepRetItem>& exe(Map& map);

    /// The moves of the last step; each step refills it, so a caller that keeps them copies them.
    std::vector<FallStepRetItem> ret;

private:
    void processCell1(Map& map, Cell& cell);
    void processCell2(Map& map, Cell& cell);
    bool moveDown(Map& map, Cell& cell);
    bool moveBevel(Map& map, Cell& cell, bool left);
    void moveEntity(Cell& from, Cell& to);
};

namespace FallTest {
/// A piece that falls and is not held by a lock.
bool canFall(const Cell& cell);
/// A piece that may slide diagonally.
bool canFallBevel(const Cell& cell);
} // namespace FallTest

} // namespace GameMt
