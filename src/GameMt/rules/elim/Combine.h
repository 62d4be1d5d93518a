// A match that forms a special piece: the matched pieces are taken off and counted, and the new piece waits beside the
// board until the round ends, so that the round's blasts cannot reach it.
#pragma once

#include <optional>
#include <string>

#include <tsl/ordered_map.h>

namespace GameMt {

struct Cell;
struct Entity;
struct MatchFindRetItem;

/// Specials formed in the running round and the cells where they will appear, in the order they formed.
struct MgrCombineGen {
    static MgrCombineGen& ins();
    tsl::ordered_map<Entity*, Cell*> data;
};

namespace Combine {
/// The matched pieces glide into the new piece for this long.
inline constexpr float glideSeconds = 0.4f;

/// False when no rule forms a special of this match, or its kind is missing: the match is then eliminated plainly.
bool exe(const MatchFindRetItem& item);
/// The kind of the first combination rule for the match's shape and colour.
std::optional<std::string> getEntityId(const MatchFindRetItem& item);
/// The cell of a piece of the last swap, else a cell drawn from the rules' generator.
Cell* getPos(const MatchFindRetItem& item);
} // namespace Combine

namespace CombineGen {
/// The end of the round: every parked special takes its cell.
void exe();
} // namespace CombineGen

} // namespace GameMt
