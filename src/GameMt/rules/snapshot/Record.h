// Snapshots of the whole board, the goals and the score, taken after each resolved move, and the undo that steps back
// through them. Nothing is written to a file: the stack lives for one attempt of a level.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameMt/rules/Coord.h"
#include "GameMt/rules/goal/Player.h"

namespace GameMt {

struct Cell;
struct Entity;

/// A layer entity as recorded: its kind and hit points.
struct RecordPiece {
    std::string kindId;
    int hp = 0;
};

struct RecordCell {
    /// The levels and rules keep at most this many entities in one layer list.
    static constexpr size_t maxLayerEntities = 5;

    Coord coord;
    /// The main piece's kind, set only at the first cell in board order of a 2 x 2 piece or a coalition.
    std::optional<std::string> entityId;
    int entityHp = 0;
    /// A coalition's members in member order, the leader first, each with its own cell.
    std::vector<RecordCell> subEntities;
    /// The upper and the lower layer list, place by place.
    std::array<std::optional<RecordPiece>, maxLayerEntities> layers;
    std::array<std::optional<RecordPiece>, maxLayerEntities> layersNegative;
};

struct RecordSnap {
    /// One per board cell, in board order.
    std::vector<RecordCell> cells;
    /// Goal counts and moves left.
    Player player;
    int score = 0;
};

struct RecordData {
    static RecordData& ins() {
        static RecordData record;
        return record;
    }

    /// The top is the board as the last resolved move left it.
    std::vector<RecordSnap> data;
};

namespace Record {
RecordSnap save();
/// Rebuilds the board, the goals, the moves left and the score; the views are redrawn by the caller.
void load(const RecordSnap& snap);
/// Every entity on the board goes back to the pool.
void clear();
void clearLayer(std::vector<Entity*>& list);

void saveLayer0(const Cell& cell, RecordCell& record, std::vector<const Entity*>& recorded);
void saveLayer1(const std::vector<Entity*>& list,
                std::array<std::optional<RecordPiece>, RecordCell::maxLayerEntities>& places);
void loadLayer0(const RecordCell& record, Cell& cell);
void loadLayers(const std::array<std::optional<RecordPiece>, RecordCell::maxLayerEntities>& places,
                std::vector<Entity*>& list, Cell& cell);
/// The goal table is replaced, and so are the moves left: undo gives the move back.
void copyPlayer(const Player& from, Player& to);
} // namespace Record

namespace Rollback {
/// Off only from a developer panel.
inline bool saveEnabled = true;

/// Pushes a snapshot of the board as it stands.
void save();
/// More than one snapshot: there is a board before the last move.
bool canRecover();
/// Undoes the last move when it can.
void recover();
void presentation(const std::function<void()>& onComplete);
/// The undo itself: the board before the last move comes back, and the hints are searched anew.
void exe2();
} // namespace Rollback

} // namespace GameMt
