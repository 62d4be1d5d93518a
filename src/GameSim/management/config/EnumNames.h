// The names by which tables, saves and string keys know the restaurant's enumerations.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/core/Strings.h"
#include "GameSim/management/config/ArticleType.h"
#include "GameSim/management/tasks/TaskType.h"

namespace GameSim {

// Translates enumerators into their names and back. The `namesOf` overloads are chosen by the type
// of the argument and ignore its value; `nameOf` indexes the chosen array with the enumerator's
// number, and `tryParseEnum` searches the same array and turns the index back into an enumerator.
// Each array must therefore follow the order of its enumeration without gaps. An enumerator added
// at the end without a name here makes `nameOf` throw.
constexpr auto namesOf(ArticleType) {
    return std::array{"None",         "DiningTable", "Roaster",    "IceCreamMaker", "CoffeeMaker",
                      "FoodWorktop",  "WallDoor_4",  "WallDoor_6", "Hanging",       "AutoIncome",
                      "DisplayBoard", "MatchThree",  "Obstacle"};
}
constexpr auto namesOf(PlaceLayer) { return std::array{"Floor_1", "Floor_2", "Floor_3", "Gound"}; }
constexpr auto namesOf(AlignmentType) { return std::array{"None", "TileCenter"}; }
constexpr auto namesOf(TaskType) {
    return std::array{"None",
                      "ArticleTotal",
                      "ArticleGet",
                      "FoodTotal",
                      "FoodGet",
                      "ReceivingCustomerTotal",
                      "ReceivingCustomer",
                      "AttractCustomerTotal",
                      "AttractCustomer",
                      "DisposeRubbishTotal",
                      "DisposeRubbish",
                      "EmployeeTotal",
                      "EmployeeGrade",
                      "EmployeeGet"};
}

constexpr std::string_view nameOf(ArticleType type) { return namesOf(type).at(static_cast<size_t>(type)); }
constexpr std::string_view nameOf(TaskType type) { return namesOf(type).at(static_cast<size_t>(type)); }

/// By name or by number.
template <class Enum>
std::optional<Enum> tryParseEnum(std::string_view text) {
    constexpr auto names = namesOf(Enum{});
    std::optional<int> number = Engine::tryParseInt(text);
    for (int i = 0; i < std::ssize(names); ++i)
        if (number == i || Engine::trim(text) == names[i]) return static_cast<Enum>(i);
    return std::nullopt;
}

} // namespace GameSim
