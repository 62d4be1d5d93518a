#include "GameMt/rules/match/MatchFind.h"

#include <algorithm>

#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/config/Gameplay.h"

namespace GameMt {

namespace {

std::vector<Cell*>& ret() {
    thread_local std::vector<Cell*> cells;
    return cells;
}

std::vector<MatchFindRetItem>& shapes() {
    thread_local std::vector<MatchFindRetItem> found;
    return found;
}

Cell* cellAt(const Map& map, Coord at) {
    if (at.x < 0 || at.y < 0 || at.y >= static_cast<int>(map.data.size()) ||
        at.x >= static_cast<int>(map.data[0].size()))
        return nullptr;
    return map.data[at.y][at.x].get();
}

bool isPlain(const Cell* cell) { return cell->entity && cell->entity->skill.type == SkillType::Base; }

} // namespace

bool EntityMatch::isMatch(const MatchData& a, const MatchData& b) {
    if (!a.enabled || !b.enabled || a.lockCount > 0 || b.lockCount > 0) return false;
    // Most kinds match by one colour alone: one comparison, where the searches through the sets would cost many.
    if (a.ids.size() == 1 && b.ids.size() == 1) return *a.ids.begin() == *b.ids.begin();
    return std::ranges::any_of(a.ids, [&](const std::string& id) { return b.ids.contains(id); });
}

bool EntityMatch::isMatchMain(const MatchData& a, const MatchData& b) {
    return a.enabled && b.enabled && a.lockCount <= 0 && b.lockCount <= 0 && a.idMain && b.idMain &&
           *a.idMain == *b.idMain;
}

std::unordered_set<Coord>& ShapeMatch::exclude() {
    thread_local std::unordered_set<Coord> claimed;
    return claimed;
}

Cell* ShapeMatch::getCell(const Map& map, Coord origin, Coord offset) {
    const Coord at = origin + offset;
    // The hint search tries thousands of shapes with nothing claimed; an empty set need not be hashed into.
    const std::unordered_set<Coord>& claimed = exclude();
    return !claimed.empty() && claimed.contains(at) ? nullptr : cellAt(map, at);
}

bool ShapeMatch::getCells(const Map& map, Coord origin, const std::vector<Coord>& offsets, std::vector<Cell*>& list) {
    list.clear();
    for (const Coord offset : offsets) {
        Cell* cell = getCell(map, origin, offset);
        if (!cell) {
            list.clear();
            return false;
        }
        list.push_back(cell);
    }
    return true;
}

bool ShapeMatch::isMatch(const std::vector<Cell*>& cells) {
    if (!std::ranges::all_of(cells, isPlain)) return false;
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
            if (!EntityMatch::isMatch(cells[i]->entity->match, cells[j]->entity->match)) return false;
    return true;
}

// The hint search tries every shape in every placement around every trial swap, and nearly all of them fail at the
// first or second cell: each cell is checked against those before it as it is fetched, so a failure costs only the
// cells up to it. A shape matches on exactly the same terms as `getCells` followed by `isMatch`.
const std::vector<Cell*>* ShapeMatch::exe(const Map& map, Coord origin, const std::vector<Coord>& offsets) {
    std::vector<Cell*>& cells = ret();
    cells.clear();
    const std::unordered_set<Coord>& claimed = exclude();
    for (const Coord offset : offsets) {
        const Coord at = origin + offset;
        Cell* cell = !claimed.empty() && claimed.contains(at) ? nullptr : cellAt(map, at);
        const bool fits = cell && isPlain(cell) && std::ranges::all_of(cells, [cell](const Cell* before) {
                              return EntityMatch::isMatch(before->entity->match, cell->entity->match);
                          });
        if (!fits) {
            cells.clear();
            return nullptr;
        }
        cells.push_back(cell);
    }
    return cells.empty() ? nullptr : &cells;
}

void ShapeMatch::convertOffset(const std::vector<Coord>& offsets, size_t idx, std::vector<Coord>& output) {
    output.clear();
    for (const Coord offset : offsets) output.push_back(offset - offsets[idx]);
}

// Offset `idx` on `coord` is the shape's origin moved back by that offset: the same cells in the same order as
// `convertOffset` gives, without building the moved list for every placement.
const std::vector<Cell*>* ShapeMatch::exe2(const Map& map, Coord coord, const std::vector<Coord>& offsets) {
    for (const Coord offset : offsets)
        if (const std::vector<Cell*>* cells = exe(map, coord - offset, offsets)) return cells;
    return nullptr;
}

std::vector<Cell*> ShapeMatch::getCells2(const Map& map, Coord origin, const std::vector<Coord>& offsets) {
    std::vector<Cell*> cells;
    for (const Coord offset : offsets)
        if (Cell* cell = getCell(map, origin, offset)) cells.push_back(cell);
    return cells;
}

const std::vector<MatchFindRetItem>& MatchFind::exe() {
    std::vector<MatchFindRetItem>& found = shapes();
    found.clear();
    const Map& map = Map::ins();
    const auto& groups = MgrShape::ins().matchPriority;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        MapTraversal::allCells([&](Cell& cell) {
            for (const Shape* shape : *group) {
                const std::vector<Cell*>* cells = ShapeMatch::exe(map, cell.coord, shape->coords);
                if (!cells) continue;
                for (const Cell* claimed : *cells) ShapeMatch::exclude().insert(claimed->coord);
                const Cell* first = *std::ranges::find_if(*cells, isPlain);
                found.push_back({*cells, shape->type, first->entity->match.idMain.value_or("")});
            }
        });
    ShapeMatch::exclude().clear();
    return found;
}

} // namespace GameMt
