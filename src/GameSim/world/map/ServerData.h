// Where a waiter stands to serve a seat, by the way the seat faces.
#pragma once

#include <map>

#include "Engine/core/Math.h"

namespace GameSim::ServerData {

struct Item {
    /// From the cell under the table.
    Engine::Vec2i coordOffset{0};
    /// The way the waiter faces there.
    int orien = 0;
};

/// By seat orientation, numbered as role directions are.
const std::map<int, Item>& data();

} // namespace GameSim::ServerData
