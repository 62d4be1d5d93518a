// Fixed points that the scene marks: where the boss and visitors stand, and where people enter the street.
#pragma once

#include <vector>

#include "Engine/core/Math.h"

namespace GameSim {
using namespace Engine;

struct Vertex;

namespace CfgLoc {
/// Null when no vertex lies under the marked point; cleared with the scene's vertices.
inline const Vertex* cashierDesk = nullptr;
inline const Vertex* task = nullptr;
} // namespace CfgLoc

struct CfgBornPoint {
    static CfgBornPoint& ins() {
        static CfgBornPoint table;
        return table;
    }

    std::vector<std::vector<Vec3>> groups;
};

} // namespace GameSim
