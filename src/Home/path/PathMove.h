// The camera's road through a section: a line of marker points that the camera rides, looking ahead at a target
// that rides the same line a fixed distance in front of it.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"

namespace Home {

struct PathMoveNode {
    /// The length of the path from its first point to this one.
    float lenToStart = 0;
    /// From the previous point to this one; zero for the first.
    Engine::Vec3 v{0};
    Engine::Vec3 pos{0};
};

struct PathMove {
    static PathMove& ins();
    std::vector<PathMoveNode> nodes;
    /// The scene object "TargetLook", which the camera faces.
    Engine::NodeRef targetLook;
};

namespace PathMoveInit {
inline constexpr const char* TargetLookName = "TargetLook";
/// Reads the points under `root`, the section's "Path", and puts the camera at the start.
void init(const Engine::NodeRef& root);
} // namespace PathMoveInit

/// Lengths and distances are in world units along the path.
namespace PathMoveCtrl {
inline constexpr float MoveSeconds = 1.5f;

inline float lookDistance = 0;
inline float currentLevelDistance = 0;
/// Where the camera stands on the path.
inline float len = 0;

/// Turns the camera towards the look target every frame, once for the life of the target.
void startLook();
/// The camera faces the look target across the ground, keeping its pitch and roll.
void onUpdate();
/// The point at `length` along the path; false, with `position` at the origin, off the path.
bool getPos(float length, Engine::Vec3& position);
/// Moves the node across the ground to the point at `length`, keeping its height; off the path it stays.
void position(const Engine::NodeRef& node, float length);
/// The camera at `length` and the look target `lookDistance` ahead. A length that would take either off the
/// path is ignored, not clamped.
void position(float length);
/// The length of the path point nearest to `point`, the earlier one of two as near. The path must have a point.
float getNearest(Engine::Vec3 point);
/// The camera stopped `currentLevelDistance` short of the path point nearest to `point`.
void positionLookNearest(Engine::Vec3 point);
/// The camera glides from its stop for one point to its stop for the other.
Engine::Tween move(Engine::Vec3 from, Engine::Vec3 to);
/// The camera's length beyond which the look target would leave the path; below 0 for a path too short.
float maxLen();
} // namespace PathMoveCtrl

} // namespace Home
