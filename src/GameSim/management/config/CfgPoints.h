// Fixed points that the scene marks: where the boss and visitors stand, and where people enter the street.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/core/Ref.h"

namespace GameSim {
using namespace Engine;

struct Vertex;

namespace CfgLoc {
inline Ref<Vertex> cashierDesk;
inline Ref<Vertex> task;
} // namespace CfgLoc

struct CfgBornPoint {
    static CfgBornPoint& ins() {
        static CfgBornPoint table;
        return table;
    }

    std::vector<std::vector<Vec3>> groups;
};

} // namespace GameSim
