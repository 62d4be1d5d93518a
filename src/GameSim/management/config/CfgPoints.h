// Fixed points that the scene marks: where the boss and visitors stand, and where people enter the street.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "GameSim/world/map/Vertex.h"

namespace GameSim {
using namespace Engine;

namespace CfgLoc {
// None when no vertex lies under the marked point, and dead once the scene's map is let go.
inline VertexRef cashierDesk;
inline VertexRef task;
} // namespace CfgLoc

struct CfgBornPoint {
    static CfgBornPoint& ins() {
        static CfgBornPoint table;
        return table;
    }

    std::vector<std::vector<Vec3>> groups;
};

} // namespace GameSim
