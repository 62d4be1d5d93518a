// The kinds of article, and the ways in which one is put into the world.
#pragma once

namespace GameSim {

enum class ArticleType {
    None,
    DiningTable,
    Roaster,
    IceCreamMaker,
    CoffeeMaker,
    FoodWorktop,
    WallDoor_4,
    WallDoor_6,
    Hanging,
    AutoIncome,
    DisplayBoard,
    MatchThree,
    Obstacle,
};

constexpr bool isCookingDevice(ArticleType type) {
    return type == ArticleType::Roaster || type == ArticleType::IceCreamMaker || type == ArticleType::CoffeeMaker;
}

/// Only `Gound` articles block the walk map and are sorted among the people.
enum class PlaceLayer { Floor_1, Floor_2, Floor_3, Gound };

enum class AlignmentType { None, TileCenter };

} // namespace GameSim
