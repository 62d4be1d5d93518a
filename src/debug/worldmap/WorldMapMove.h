// The world-map overlay's test of the camera's path: the camera put on the first section's path, stepped along it,
// glided along it, and sent to a level node, and two rides along the path's points that nothing presses.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"

namespace Home {

class WorldMapMove {
public:
    /// How far "btn2" steps the camera, in world units along the path.
    static constexpr float Step = 10;
    /// Where "btn3" glides the camera to, and in how many seconds.
    static constexpr float GlideEnd = 200;
    static constexpr float GlideSeconds = 15;
    /// A ride along the points: seconds from one to the next, and the pace of the second ride in units a second.
    static constexpr float SecondsPerPoint = 2;
    static constexpr float RideSpeed = 30;

    /// Wires the section "WorldMapMove" of the panel.
    void init(const Engine::NodeRef& panel);

    /// The camera jumps to the first point and rides from point to point, turning towards each as it goes.
    static void worldMapMove1();
    /// A target rides two points ahead of the camera, and the camera, riding behind, faces it every frame.
    static void worldMapMove2();
    /// "Path" of the first section of the table, when that section is shown.
    static Engine::NodeRef firstSectionPath();
    /// The yaw in degrees that faces along (dx, dz) across the ground.
    static float yawTowards(Engine::Vec3 direction);

    /// The distance along the path last stepped to.
    float len = 0;

private:
    Engine::Ref<Engine::InputField> inputIdx;
};

} // namespace Home
