/*
 * Searches upward with an explicit stack shared through `c`. Each step goes one row up, so the
 * walk cannot circle and ends at the top of the map.
 */
#include "GameMt/rules/fall/PathFind.h"

#include <unordered_set>

#include "GameMt/rules/board/Map.h"

namespace GameMt {

bool PathFind::testCell(const Map& map, int x, int y) {
    const Cell* cell = MapHelper::getCell(map, {x, y});
    return cell && cell->entity && cell->entity->fall.enabled && !cell->entity->fall.fellStep;
}

bool PathFind::find(const Map& map, int x, int y) {
    // The start itself is not tested, so it may be empty.
    c.assign({{x, y}});
    // Paths join again, so a cell reached twice is walked once.
    std::unordered_set<Coord> visited;
    while (!c.empty()) {
        const Coord at = c.back();
        c.pop_back();
        for (const Coord next : {at + Coord::Up, at + Coord::Up + Coord::Left, at + Coord::Up + Coord::Right}) {
            // Tested before the piece check, so an emitter's cell counts even when it is empty or
            // its piece cannot fall.
            if (CellTest::test3(map, next.x, next.y)) {
                c.clear();
                return true;
            }
            if (testCell(map, next.x, next.y) && visited.insert(next).second) c.push_back(next);
        }
    }
    return false;
}

} // namespace GameMt
