// The in-level tutorial's steps, as the configuration loader reads them for the tutorial to show.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Math.h"
#include "GameMt/rules/Coord.h"

namespace GameMt {

struct GuideData {
    struct Item {
        /// Cells left uncovered.
        std::vector<Coord> cellShield;
        std::string cellAnim_AnimId;
        Coord cellAnim_Coord;
        /// The cells that the player is led through, when the step leads.
        std::optional<std::vector<Coord>> cellOperationOrder;
        /// String-table keys.
        std::optional<std::string> descr;
        Coord descrCoord;
        Engine::Vec2 descrPosOffset{0.0f};
        bool clickClear = false;
        int propIdx = -1;
        std::optional<std::string> propDescr;
    };

    static GuideData& ins() {
        static GuideData guide;
        return guide;
    }
    /// By level id, then by the moves used when the step begins.
    std::map<std::string, std::map<int, Item>> data;
};

} // namespace GameMt
