// A position on a grid, and its neighbours.
#pragma once

#include <array>
#include <string>

namespace GameMt {

/// x grows to the right and y upward.
struct Coord {
    int x = 0;
    int y = 0;

    constexpr Coord operator+(Coord other) const { return {x + other.x, y + other.y}; }
    constexpr Coord operator-(Coord other) const { return {x - other.x, y - other.y}; }
    constexpr Coord operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr Coord operator/(int divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Coord&) const = default;

    /// "3,5".
    std::string toString() const { return std::to_string(x) + ',' + std::to_string(y); }

    static const Coord Up, Right, Down, Left;
};

inline constexpr Coord Coord::Up{0, 1}, Coord::Right{1, 0}, Coord::Down{0, -1}, Coord::Left{-1, 0};

/// Neighbours off the grid are included.
namespace CoordExpand {

/// Up, right, down, left.
constexpr std::array<Coord, 4> exe4(Coord c) {
    return {c + Coord::Up, c + Coord::Right, c + Coord::Down, c + Coord::Left};
}

/// Clockwise from up.
constexpr std::array<Coord, 8> exe8Clockwise(Coord c) {
    const auto [x, y] = c;
    return {{{x, y + 1},
             {x + 1, y + 1},
             {x + 1, y},
             {x + 1, y - 1},
             {x, y - 1},
             {x - 1, y - 1},
             {x - 1, y},
             {x - 1, y + 1}}};
}

} // namespace CoordExpand

} // namespace GameMt

template <>
struct std::hash<GameMt::Coord> {
    size_t operator()(GameMt::Coord c) const { return static_cast<size_t>(c.x) * 65599 + static_cast<size_t>(c.y); }
};
