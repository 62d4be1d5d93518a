// What a level adds to its board besides entities: the emitters that drop new pieces in, the portals that pass them
// through, and the belts that carry them.
#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameMt/rules/Coord.h"
#include "GameMt/view/FeederPresentation.h"
#include "Ox/util/WeightRandom.h"

namespace GameMt {

struct Cell;

struct EmitterRndOrder {
    /// The kinds of weight above 0, shuffled when the emitter is configured.
    std::vector<std::string> ids;
    int counter = 0;
};

struct Emitter {
    enum class Mode { M1, M2, M3_1, M3_2, M3_3, M3_4 };
    static constexpr std::array<std::string_view, 6> ModeNames{"M1", "M2", "M3_1", "M3_2", "M3_3", "M3_4"};

    Coord coord;
    Mode mode = Mode::M1;
    /// Kind ids with their weights, in the level file's order.
    Ox::WeightRandom probability;
    EmitterRndOrder rndOrder;
    /// The kinds it produced, kept in the M3 modes.
    std::vector<std::string> history;
    EmitterPresentation presentation;
};

namespace EmitterFactory {
/// With its clipping window, which the level's view places over the emitter's cell.
std::unique_ptr<Emitter> create();
/// "Mode" by name; every other property is a kind with its weight. Throws on an unknown mode or a weight that is no
/// number.
void config(Emitter& emitter, const tsl::ordered_map<std::string, std::string>& properties);
/// A new clipping window of one tile, "EmitMask", at the root of the scene.
void presentation(Emitter& emitter);
} // namespace EmitterFactory

struct Portal {
    /// The entry and the exit.
    Cell* cell1 = nullptr;
    Cell* cell2 = nullptr;
    PortalPresentation presentation;
};

struct PortalMgr {
    static PortalMgr& ins() {
        static PortalMgr portals;
        return portals;
    }
    std::vector<std::unique_ptr<Portal>> data;
};

struct ConveyorElem {
    Cell* cell = nullptr;
    ConveyorCellPresentation presentation;
};

/// Pieces travel from element i to i + 1, and from the last to element 0.
struct Conveyor {
    enum class Type { None, Loop, Oneway };

    Type type = Type::None;
    std::vector<ConveyorElem> elems;
    ConveyorPresentation presentation;
};

struct ConveyorMgr {
    static ConveyorMgr& ins() {
        static ConveyorMgr belts;
        return belts;
    }
    std::vector<Conveyor> data;
};

} // namespace GameMt
