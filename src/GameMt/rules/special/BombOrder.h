// The blast planner: every bomb set off in one bomb step, and every bomb its waves reach, laid out as waves of cells.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "GameMt/rules/Coord.h"

namespace GameMt {

struct Cell;
struct Entity;
enum class SkillType;

/// The way a line keeps walking.
enum class BombOrderDir {
    None,
    /// y + 1.
    Up,
    /// y - 1.
    Down,
    /// x - 1.
    Left,
    /// x + 1.
    Right,
};

/// One cell to be hit by one blast.
struct BombOrderItem {
    /// The area that an area or full-board blast floods.
    struct ScopeExpand {
        /// The shape's on-board cells; unset for the whole board.
        std::optional<std::unordered_set<Coord>> cells;
        /// The cells of this area queued so far.
        std::unordered_set<Coord> m;
        bool isfull = false;
    };

    Cell* cell = nullptr;
    /// The bomb's skill on the item at its own cell; `None` on every other.
    SkillType skillType{};
    BombOrderDir dir = BombOrderDir::None;
    /// Shared by the items of one area.
    std::shared_ptr<ScopeExpand> scopeExpand;
    /// The blast's batch id, which its hits carry.
    int id = 0;
};

/// Waves in the order they hit; each wave's items in the order they were planned.
using BombLayers = std::vector<std::vector<BombOrderItem>>;

class BombOrderCalc {
public:
    static BombOrderCalc& ins();

    /// The shape name of a blast over the whole board.
    static constexpr const char* fullShape = "Full";

    /// Plans the blast of a bomb of this skill at the cell; other skills plan nothing but still take a batch id.
    void add(Cell& cell, SkillType skillType);
    /// Plans an area blast of a shape of the shape table centred on the cell, or of the whole board for "Full".
    void add(Cell& cell, const std::string& shapeName);
    /// Lays the planned blasts out as waves, breadth first; bombs the waves reach join as chain blasts.
    const BombLayers& exe();
    void expand(const BombOrderItem& item);
    /// The next cell of a line.
    void expand(const Cell& cell, BombOrderDir dir, int id);
    /// A bomb in the item's cell plans its own blast, unless a blocking cover holds it.
    void expandBomb(const BombOrderItem& item);
    /// The area floods on to the 8 neighbours that lie in its shape.
    void expand2(const BombOrderItem& item);
    void clear();

    /// Items still to be placed into waves; special swaps plan their blasts here.
    std::deque<BombOrderItem> q;
    /// The last result.
    BombLayers layers;
    std::vector<BombOrderItem> temp;
    /// Pieces already taken as chain bombs in the running plan.
    std::unordered_set<const Entity*> set;

private:
    void queueLine(Cell& from, Coord step, BombOrderDir dir, int id);
};

} // namespace GameMt
