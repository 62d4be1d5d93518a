// A section of the world map laid out from its short description: a winding road, the camera's path along it, the
// level nodes on the road, the two portals, water and the scenery round it. See docs/worldmap.md.
#pragma once

#include <string>
#include <vector>

#include "Engine/core/Markup.h"

namespace Assets {

using Engine::Element;
using Engine::Vec3;

/// The row of the section table that the layout needs: the camera's distances along the path.
struct SectionRow {
    std::string id;
    bool enabled = true;
    int levelNodeCount = 0;
    float lookDistance = 0;
    float currentLevelDistance = 0;
};

/// A copy of a model's mesh standing in the section.
struct Placement {
    std::string mesh;
    Vec3 pos{0};
    /// Degrees about y: 0 faces +z, 90 faces +x.
    float yaw = 0;
    float scale = 1;
};

/// A round patch of the ground in a colour of its own: water, sand, a flower bed.
struct Patch {
    Vec3 center{0};
    float radius = 0;
    std::string color;
    /// How far above the ground it lies, so that later patches cover earlier ones.
    float lift = 0;
};

struct SectionPlan {
    /// The road's centre line, from before the camera's first stop to past its last.
    std::vector<Vec3> road;
    float roadHalfWidth = 0;
    std::string roadColor, kerbColor, groundColor;
    /// The camera's path: points along the road from its start, `PathStep` apart.
    std::vector<Vec3> path;
    /// Facing the camera's stop for them, in level order.
    std::vector<Placement> levelNodes;
    Placement backPortal, nextPortal;
    std::vector<Patch> patches;
    std::vector<Placement> scenery;
};

/// `description` is a section's `<section>`, `theme` its theme's `<theme>`. Throws `ContentError` naming the file and
/// line when the description disagrees with the table or cannot be laid out.
SectionPlan planSection(const Element& description, const Element& theme, const SectionRow& row);

/// Length along a polyline from its first point.
std::vector<float> lengthsAlong(const std::vector<Vec3>& points);

} // namespace Assets
