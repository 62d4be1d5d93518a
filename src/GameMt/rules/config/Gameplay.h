// The gameplay table: the shapes that count as matches and their priority, the matches that form special pieces, the
// goals that other kinds count for, and the prop blockades.
#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Common/account/PropType.h"
#include "GameMt/rules/Coord.h"

namespace GameMt {

struct Shape {
    std::string type;
    /// Offsets from the anchor.
    std::vector<Coord> coords;
};

struct MgrShape {
    static MgrShape& ins() {
        static MgrShape shapes;
        return shapes;
    }
    tsl::ordered_map<std::string, Shape> shapes;
    /// In row order; the last group claims cells first.
    std::vector<std::vector<const Shape*>> matchPriority;
};

struct CombinationRule {
    struct Item {
        /// Unset never fits.
        std::optional<std::string> shapeType;
        std::string matchId;
        std::string entityId;
    };

    static CombinationRule& ins() {
        static CombinationRule rules;
        return rules;
    }
    /// The first that fits a match wins.
    std::vector<Item> data;
};

struct PassTargetRule {
    static PassTargetRule& ins() {
        static PassTargetRule rules;
        return rules;
    }
    /// The goal that a kind counts for.
    std::map<std::string, std::string> redirect;
    /// The kinds that count for a goal.
    std::map<std::string, std::set<std::string>> redirect2;
};

struct CfgPropBlock {
    static CfgPropBlock& ins() {
        static CfgPropBlock blocks;
        return blocks;
    }
    std::map<PropType, int> data;
};

/// Lines drawn downward from the anchor: "1" is a cell, "0" a gap, anything else is skipped without taking a column.
namespace ShapeParser {
std::vector<Coord> parse(std::string_view text);
}

namespace ShapeHelper {
void coordTranslate(std::vector<Coord>& coords, Coord offset);
}

} // namespace GameMt
