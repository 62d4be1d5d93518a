// The one soft light of the game, shared by live meshes and baked sprites. The mesh shader mirrors `shade`.
#pragma once

#include <cmath>

#include "Engine/core/Math.h"

namespace Engine::Lighting {

/// In view space: x right, y up, z away from the viewer.
inline const Vec3 ToLight = glm::normalize(Vec3(-0.42f, 0.70f, -0.66f));
inline const Vec3 Halfway = glm::normalize(ToLight + Vec3(0, 0, -1));

// Colours multiply sRGB values directly, which keeps shadows light and saturated.
inline const Vec3 Sun{0.32f, 0.30f, 0.26f};
inline const Vec3 Sky{0.74f, 0.75f, 0.78f};
inline const Vec3 Ground{0.76f, 0.68f, 0.65f};
inline const Vec3 Rim{0.10f, 0.09f, 0.08f};
/// How far the sun reaches round the dark side.
inline constexpr float Wrap = 0.35f;
inline constexpr float Shininess = 32;
inline constexpr float Highlight = 0.45f;

/// The sRGB colour of a surface with a unit `normal` in view space; `gloss` and `sunlight` are from 0 to 1.
inline Vec3 shade(Vec3 color, Vec3 normal, float gloss, float sunlight = 1) {
    const float sun = sunlight * glm::max((glm::dot(normal, ToLight) + Wrap) / (1 + Wrap), 0.0f);
    const Vec3 ambient = glm::mix(Ground, Sky, normal.y * 0.5f + 0.5f);
    const float edge = 1 - std::abs(normal.z);
    const float shine = sunlight * std::pow(glm::max(glm::dot(normal, Halfway), 0.0f), Shininess);
    return color * (ambient + Sun * sun) + Rim * (edge * edge * edge) + Highlight * gloss * shine;
}

} // namespace Engine::Lighting
