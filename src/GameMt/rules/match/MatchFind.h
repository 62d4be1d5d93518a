// Which plain pieces match, whether a shape holds a match at a place, and every match on the board by priority.
// The scratch lists are shared within a thread: the finding and the hint search must not run at once on one thread.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "GameMt/rules/Coord.h"

namespace GameMt {

class Map;
struct Cell;
struct MatchData;

namespace EntityMatch {
/// Neither is locked, and they share a match id.
bool isMatch(const MatchData& a, const MatchData& b);
/// Neither is locked, and both have the same main match id.
bool isMatchMain(const MatchData& a, const MatchData& b);
} // namespace EntityMatch

namespace ShapeMatch {
/// Cells claimed by a match during one `MatchFind::exe`.
std::unordered_set<Coord>& exclude();

/// Null off the board or on an excluded cell.
Cell* getCell(const Map& map, Coord origin, Coord offset);
/// Empties `list` and fills it; on the first missing cell it is emptied again and false returned.
bool getCells(const Map& map, Coord origin, const std::vector<Coord>& offsets, std::vector<Cell*>& list);
/// Every cell holds a plain piece, and every two of them match.
bool isMatch(const std::vector<Cell*>& cells);
/// The shape's cells at `origin` when they match, else null. The list is shared: copy it to keep it.
const std::vector<Cell*>* exe(const Map& map, Coord origin, const std::vector<Coord>& offsets);
/// The offsets moved so that offset `idx` falls on the origin.
void convertOffset(const std::vector<Coord>& offsets, size_t idx, std::vector<Coord>& output);
/// The first placement of the shape that covers `coord` and matches, else null. The list is shared.
const std::vector<Cell*>* exe2(const Map& map, Coord coord, const std::vector<Coord>& offsets);
/// The cells at `origin` + each offset that are on the board and not excluded.
std::vector<Cell*> getCells2(const Map& map, Coord origin, const std::vector<Coord>& offsets);
} // namespace ShapeMatch

struct MatchFindRetItem {
    /// In the order of the shape's offsets.
    std::vector<Cell*> cells;
    /// The shape's name.
    std::string type;
    /// The main match id of the first plain piece.
    std::string matchId;
};

namespace MatchFind {
/// Every match on the board, a cell in one at most, in the order found: the last priority group first, then cells in
/// board order, then the group's shapes in order. The list is shared until the next call.
const std::vector<MatchFindRetItem>& exe();
} // namespace MatchFind

} // namespace GameMt
