// Easing curves.
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Maps 0..1 onto the curve; 0 and 1 map onto themselves exactly.
float eased(Ease ease, float t);
/// By the enumerator's name.
std::optional<Ease> easeNamed(std::string_view name);

} // namespace Engine
