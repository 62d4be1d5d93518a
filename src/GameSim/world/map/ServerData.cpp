/*
 * A constant table built on the first call; seat orientations other than 4 and 8 have no entry.
 */
#include "GameSim/world/map/ServerData.h"

namespace GameSim::ServerData {

const std::map<int, Item>& data() {
    static const std::map<int, Item> items{
        {8, {{1, -1}, 6}},
        {4, {{1, 0}, 6}},
    };
    return items;
}

} // namespace GameSim::ServerData
