/*
 * Computes easing curves and finds them by name. Both functions rest on the enumeration listing,
 * after `Linear`, three directions for each family in the order of the tables here, so a new curve
 * has to be added to both in the same place.
 */
#include "Engine/tween/Ease.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. At 0.5 the second applies: 7.5625 * 0.04545² + 0.75 =
// 0.7656.
float bounceOut(float t) {
    constexpr float Stiffness = 7.5625f, Span = 2.75f;
    const auto arc = [&](float middle, float floor) {
        return Stiffness * (t - middle / Span) * (t - middle / Span) + floor;
    };
    if (t < 1 / Span) return arc(0, 0);
    if (t < 2 / Span) return arc(1.5f, 0.75f);
    if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// A family's "in" curve; the other two are made by mirroring it. In the order of the enumeration.
struct Family {
    std::string_view name;
    float (*in)(float);
};
constexpr Family Families[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * Pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); }},
    {"Bounce", [](float t) { return 1 - bounceOut(1 - t); }},
};
constexpr std::string_view Directions[] = {"In", "Out", "InOut"};

} // namespace

float eased(Ease ease, float t) {
    // Some formulas miss their ends: "Expo" gives 2^-10 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // `InOutQuad` is 6, so the index is 5: family 1, direction 2. It gives 0.125 at 0.25 and 0.875
    // at 0.75.
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families[index / 3].in;
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int index = 1;
    for (const Family& family : Families) {
        for (const std::string_view direction : Directions) {
            // "InOutSine" also starts with "In", but the remaining "OutSine" is no family, so the
            // search goes on.
            if (name.starts_with(direction) && name.substr(direction.size()) == family.name) return Ease(index);
            ++index;
        }
    }
    return std::nullopt;
}

} // namespace Engine
