// Pieces falling a cell at a time and bouncing when they come to rest.
#pragma once

#include <vector>

namespace GameMt {

struct Cell;
struct Entity;
struct FallStepRetItem;

/// One step of a fall: each moved piece glides to its new cell.
class FallStepPresentation2 {
public:
    static FallStepPresentation2& ins();
    void exe(const std::vector<FallStepRetItem>& items) const;

    /// Seconds; the rules step at the same pace.
    float duration = 0.1f;
};

/// Lands each piece in the first step in which it does not move, and every piece still moving when the fall ends.
class LandingPresentation {
public:
    static LandingPresentation& ins();

    void add(Entity& e);
    /// From the last to the first.
    void add(const std::vector<FallStepRetItem>& items);
    void add(const std::vector<Entity*>& entities);
    /// The pieces that moved before but not in this step land.
    void exe();
    void clearAdd() { list.clear(); }
    /// The fall is over: every piece still in motion lands.
    void end();
    void reset() { moveMemory.clear(); }

    /// Moved in the current step.
    std::vector<Entity*> list;
    /// Moved and not landed yet, without duplicates.
    std::vector<Entity*> moveMemory;
};

/// The step of a fall as the developer page's flow button plays it, cell by cell.
class FallStepPresentation {
public:
    static FallStepPresentation& ins();

    /// Every cell of the grid.
    void exe();
    void exe(const std::vector<FallStepRetItem>& items);
    void exe(const FallStepRetItem& item);
    void exe(Cell& cell);
    void landing(Entity& piece);
    void reset() { moveMemory.clear(); }

    float duration = 0.1f;
    /// Moved in an earlier step and not landed yet.
    std::vector<Entity*> moveMemory;

private:
    void move(Entity& piece, const Cell& to);
};

} // namespace GameMt
