// An older form of the board's save, as one stored setting, kept beside the board file; and two save entry points of
// the same age. The game saves through `MapPersist`.
#pragma once

#include <string>
#include <vector>

#include "Engine/core/Math.h"

namespace GameMerge {

namespace MapRecovery {
/// The same as `MapPersist::load`.
bool exe();
} // namespace MapRecovery

namespace ShopPersist {
/// The shop keeps its own settings; these do nothing.
void load();
void save();
} // namespace ShopPersist

namespace MapState {
inline constexpr const char* Key = "GameMerge_Map";

struct CellData {
    Engine::Vec2i coord{0};
    std::string idEntity;
    bool isEmit = false;
    /// -1 for full charges.
    int emitCount = -1;
    std::string emitCdTime2;
    std::string emitCdTime;
    bool spiderWeb = false;
};

/// Rows by y from the bottom, cells by x.
inline std::vector<std::vector<CellData>> data;

/// Builds the records of every cell when there are none.
void init();
/// Clears the item and the emitter flag of every record.
void reset();
/// Copies the board into the records.
void record();
/// Saves the board file, then the records of the board as it stands under `Key`.
void save();
/// Fills the records from `Key`.
void load();
} // namespace MapState

} // namespace GameMerge
