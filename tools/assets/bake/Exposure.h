// Soft shadows and ambient occlusion, from one depth map for each of many directions: quick, and free of noise.
#pragma once

#include "assets/models/Solid.h"

namespace Assets {

/// Spread evenly over the sky and a little below the horizon, in the space that `fromModel` leads to.
std::vector<Vec3> skyDirections(const Mat4& fromModel);
/// Spread over a large, soft sun.
std::vector<Vec3> sunDirections(Vec3 toSun);

/// For each point, the share of its light from `directions` that gets past `casters`. `texel` is the finest detail.
std::vector<float> exposure(const Solid& casters, const std::vector<SurfacePoint>& points,
                            const std::vector<Vec3>& directions, float texel);

/// What a colour is multiplied by where only this share of the sky is open: warm, never grey.
Vec3 occlusionTint(float open);

} // namespace Assets
