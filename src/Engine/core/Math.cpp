/*
 * Builds matrices from position, angles and scale, takes them apart again, and wraps angles. Both
 * matrix functions rely on one layout: three turned axes times their scale, then the position.
 */
#include "Engine/core/Math.h"

#include <cmath>

namespace Engine {

namespace {

struct SineCosine {
    explicit SineCosine(float degrees) {
        if (degrees == 0) return;
        sine = std::sin(glm::radians(degrees));
        cosine = std::cos(glm::radians(degrees));
    }
    float sine = 0, cosine = 1;
};

} // namespace

Mat4 compose(Vec3 position, Vec3 rotation, Vec3 scale) {
    const auto [sx, cx] = SineCosine(rotation.x);
    const auto [sy, cy] = SineCosine(rotation.y);
    const auto [sz, cz] = SineCosine(rotation.z);
    return {Vec4(cy * cz + sy * sx * sz, cx * sz, cy * sx * sz - sy * cz, 0) * scale.x,
            Vec4(sy * sx * cz - cy * sz, cx * cz, sy * sz + cy * sx * cz, 0) * scale.y,
            Vec4(sy * cx, -sx, cy * cx, 0) * scale.z, Vec4(position, 1)};
}

void decompose(const Mat4& matrix, Vec3& position, Vec3& rotation, Vec3& scale) {
    position = Vec3(matrix[3]);
    Vec3 axes[3] = {Vec3(matrix[0]), Vec3(matrix[1]), Vec3(matrix[2])};
    scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // Lengths lose the sign, so a mirrored matrix, whichever axis was mirrored, gets a negative x
    // scale and a rotation to match.
    if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0) scale.x = -scale.x;
    for (int i = 0; i < 3; ++i) {
        // A flattened axis has no direction to recover, so the rotation is zero; position and
        // scale are already set.
        if (scale[i] == 0) {
            rotation = Vec3(0);
            return;
        }
        axes[i] /= scale[i];
    }

    const float sineX = glm::clamp(-axes[2].y, -1.0f, 1.0f);
    // At x = 90 the y and z turns share one axis, so y takes both: (90, 50, 20) comes back as (90,
    // 30, 0).
    const bool gimbalLocked = std::abs(sineX) > 0.99999f;
    rotation.x = std::asin(sineX);
    rotation.y = gimbalLocked ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    rotation.z = gimbalLocked ? 0 : std::atan2(axes[0].y, axes[1].y);
    rotation = glm::degrees(rotation);
}

float wrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -0.000001 rounds to exactly 360 above, which lies outside the
    // range.
    return wrapped < 360 ? wrapped : 0;
}

float shortestTurn(float from, float to) {
    const float turn = wrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

} // namespace Engine
