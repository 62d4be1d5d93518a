// A section's ground and scenery cut into squares of land, each square one mesh: the map then draws a hundred meshes
// where it would draw a thousand, and leaves out of a frame the ground and scenery that lie beside the view. On a
// phone, and even more on a software renderer, a draw and a triangle off the screen both cost far more than nothing.
#pragma once

#include <functional>

#include "Engine/core/MeshData.h"
#include "assets/worldmap/SectionPlan.h"

namespace Assets {

/// The sides of the squares, in world units: small enough that little beside the view is drawn, large enough that a
/// view holds no more than a few dozen squares. The ground is laid thinly over a wide land, the scenery thickly near
/// the road.
inline constexpr float GroundPatchSide = 48;
inline constexpr float SceneryPatchSide = 16;

/// The things of `scenery` on each square, as indices in their order; the squares in order of their corners, z first.
std::vector<std::vector<size_t>> sceneryPatches(const std::vector<Placement>& scenery);

/// The things as one mesh in the section's space. `meshOf` gives a thing's mesh by its path; a mesh with bones is no
/// scenery, since its parts could not move, and throws `ContentError`.
Engine::MeshData mergeScenery(const std::vector<Placement>& things,
                              const std::function<const Engine::MeshData&(const std::string&)>& meshOf);

/// A mesh without bones, such as the ground, cut into one mesh for each square of the ground's side that holds the
/// middle of any of its triangles, the squares in order of their corners, z first. Each triangle keeps its corners, and
/// the triangles are in the reverse of their order, so that what was laid last is drawn first.
std::vector<Engine::MeshData> cutIntoPatches(const Engine::MeshData& mesh);

} // namespace Assets
