// The perspective camera, which draws the roots that are not canvases, and ray casts into its world.
#pragma once

#include <optional>

#include "Engine/core/Math.h"
#include "Engine/render/Frame.h"
#include "Engine/scene/Component.h"

namespace Engine {

/// Looks along its node's +z.
class Camera : public Copyable<Camera> {
public:
    /// The first shown camera of the scene, or none.
    static Ref<Camera> main();

    /// `point` is in canvas world space, as in pointer events.
    Ray rayThrough(Vec2 point) const;
    /// Where a point appears, in canvas world space; nothing when it is behind the camera.
    std::optional<Vec2> project(Vec3 world) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Atmosphere atmosphere;

    /// From world space to the camera's own; the node's scale does not count.
    Mat4 view() const;
    Mat4 projection() const;

    void load(const Element& element) override;

private:
    /// The distance at which a world unit appears as long as a canvas unit.
    float focalLength() const;
};

/// A box in its node's space that rays can hit.
class Collider : public Copyable<Collider> {
public:
    Vec3 center{0};
    Vec3 size{1};

    /// How far the ray goes before it enters the box, or nothing when it misses.
    std::optional<float> distanceAlong(const Ray& ray) const;

    void load(const Element& element) override;
};

/// The node of the nearest shown collider along the ray, or none.
NodeRef raycast(const Ray& ray);

} // namespace Engine
