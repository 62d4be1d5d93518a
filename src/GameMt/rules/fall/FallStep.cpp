/*
 * Applies one gravity step directly to the map and records each move in `ret`. For each row `exe`
 * makes a pass of straight falls and then one of slides, and both kinds of move go through
 * `moveEntity`. Later cells therefore see the board as earlier moves left it.
 */
#include "GameMt/rules/fall/FallStep.h"

#include "GameMt/rules/board/Map.h"

namespace GameMt {

namespace {

Cell* cellAt(Map& map, int x, int y) {
    // The row is checked before it is indexed, and the width is that of the row itself, so rows
    // may differ in length.
    if (x < 0 || y < 0 || y >= static_cast<int>(map.data.size()) || x >= static_cast<int>(map.data[y].size()))
        return nullptr;
    return map.data[y][x].get();
}

} // namespace

FallStep& FallStep::ins() {
    static FallStep step;
    return step;
}

bool FallTest::canFall(const Cell& cell) {
    // Locks are counted: with two on a piece, releasing one still holds it.
    return cell.entity && cell.entity->fall.enabled && cell.entity->fall.lockCount <= 0;
}

bool FallTest::canFallBevel(const Cell& cell) { return cell.entity && cell.entity->fall.enabledBevel; }

const std::vector<FallStepRetItem>& FallStep::exe(Map& map) {
    ret.clear();
    // Going upward lets a whole column drop together: with a hole at row 0 and pieces at 1, 2 and
    // 3, each finds the cell below just vacated. A moved piece lands in a row already passed, so
    // it cannot move twice.
    for (auto& row : map.data) {
        for (auto& cell : row) processCell1(map, *cell);
        // A separate pass, so that a piece falling straight claims its cell before a neighbour can
        // slide into it.
        for (auto& cell : row) processCell2(map, *cell);
    }
    return ret;
}

void FallStep::processCell1(Map& map, Cell& cell) {
    if (FallTest::canFall(cell)) moveDown(map, cell);
}

void FallStep::processCell2(Map& map, Cell& cell) {
    // Left is tried first, so a piece free to slide either way goes left.
    if (FallTest::canFall(cell) && FallTest::canFallBevel(cell) && !moveBevel(map, cell, true))
        moveBevel(map, cell, false);
}

bool FallStep::moveDown(Map& map, Cell& cell) {
    Cell* target = cellAt(map, cell.coord.x, cell.coord.y - 1);
    if (!target || target->entity) return false;
    moveEntity(cell, *target);
    return true;
}

bool FallStep::moveBevel(Map& map, Cell& cell, bool left) {
    const auto [x, y] = cell.coord;
    const int tx = left ? x - 1 : x + 1;
    Cell* target = cellAt(map, tx, y - 1);
    if (!target || target->entity) return false;

    // For a piece at (3, 4) sliding left, the target is (2, 3) and the cell straight above that is
    // (2, 4). The tests below also look at (2, 5) and (4, 5), the cells diagonally above the
    // piece.
    const bool nothingFeedsFromAbove =
        CellTest::test1(map, x, y + 1) && !CellTest::test3(map, tx, y) && !CellTest::testPortal(map, tx, y);
    bool slides = false;
    if (nothingFeedsFromAbove) {
        // The target would otherwise stay empty; the slide must not starve a column that could still be fed.
        const bool targetStaysEmpty = CellTest::test5(map, tx, y - 1);
        const bool fedBeside =
            CellTest::test4(map, x - 1, y + 1) || CellTest::test4(map, x + 1, y + 1) || CellTest::test3(map, x, y);
        const bool besideHeld =
            CellTest::test2(map, tx, y) || (!CellTest::test4(map, tx, y) && !CellTest::test4(map, tx, y + 1));
        slides = targetStaysEmpty && fedBeside && besideHeld;
    } else {
        slides = CellTest::test2(map, tx, y);
    }
    if (slides) moveEntity(cell, *target);
    return slides;
}

// Expects a piece in `from` and an empty `to`; both callers have checked this.
void FallStep::moveEntity(Cell& from, Cell& to) {
    Entity& entity = *from.entity;
    ret.push_back({&entity, &from, &to});
    from.entity = nullptr;
    EntityCellRelation::bind(entity, to);
    // `PathFind::testCell` rejects a piece with this mark, so searches made after the move do not
    // pass through it.
    entity.fall.fellStep = true;
}

} // namespace GameMt
