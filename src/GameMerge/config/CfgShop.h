// The shop table "config/game_merge/shop.xml": the items drawn for the shop and the emitters always on sale.
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace GameMerge {

namespace CfgShop {
inline constexpr const char* Path = "config/game_merge/shop.xml";

struct Item {
    std::string idEntity;
    /// In the third currency.
    int cost = 0;
    /// The chance of being drawn; 0 for emitters, which are not drawn.
    int weight = 0;
};

/// By item id, in table order; only rows with a weight above 0.
inline tsl::ordered_map<std::string, Item> normal;
inline std::vector<Item> emitter;
} // namespace CfgShop

namespace CfgShopLoader {
void exe();
} // namespace CfgShopLoader

} // namespace GameMerge
