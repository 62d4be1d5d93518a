/*
 * Holds the camera's matrices, the conversion between canvas points and world rays, and the ray
 * test against box colliders. The main camera and the ray cast share one walk over the shown roots
 * that carry no canvas, so both see the same world. A pointer position becomes a ray through the
 * camera, the ray is tested against each collider in that collider's own space, and the nearest
 * hit gives the node.
 */
#include "Engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <limits>

#include "Engine/core/Markup.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Canvas.h"

namespace Engine {
namespace {

/// Visits the enabled `T`s of the camera's world: those of the shown roots that are no canvases.
template <class T, class Visit>
void forEachInWorld(Visit visit) {
    // Roots with a canvas belong to the interface and are passed over whole, with whatever lies
    // below them.
    for (const NodeRef& root : Scenes::roots()) {
        if (!root->isShown() || root->peek<Canvas>()) continue;
        root->walk(false, [&](const Node& node) {
            T* component = node.peek<T>();
            if (component && component->enabled && !node.isDestroyed()) visit(*component);
        });
    }
}

} // namespace

Ref<Camera> Camera::main() {
    Ref<Camera> first;
    forEachInWorld<Camera>([&](Camera& camera) {
        if (!first) first = &camera;
    });
    return first;
}

Mat4 Camera::view() const {
    Mat4 placement = owner().worldMatrix();
    // Unit axes take the node's scale out of the matrix, so a scaled camera does not shrink or
    // stretch what it sees.
    for (int axis = 0; axis < 3; ++axis) placement[axis] = glm::normalize(placement[axis]);
    return glm::inverse(placement);
}

Mat4 Camera::projection() const {
    const Vec2 canvas = Screen::canvasSize();
    // Left-handed, so +z lies ahead, with clip depth from -1 to 1 as OpenGL expects.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), canvas.x / canvas.y, nearPlane, farPlane);
}

// With a canvas 1000 units high and a view of 90 degrees, this is 1000 / (2 * tan 45°) = 500.
float Camera::focalLength() const { return Screen::canvasSize().y / (2 * std::tan(glm::radians(fieldOfView) / 2)); }

Ray Camera::rayThrough(Vec2 point) const {
    // The point is taken on the plane at the focal length ahead of the camera. The fourth
    // component of 0 makes it a direction, which the inverse view turns but does not move.
    const Vec3 direction(glm::inverse(view()) * Vec4(point, focalLength(), 0));
    return {owner().worldPosition(), glm::normalize(direction)};
}

std::optional<Vec2> Camera::project(Vec3 world) const {
    const Vec3 seen = transformPoint(view(), world);
    // Also keeps the division below from meeting a zero depth.
    if (seen.z <= 0) return std::nullopt;
    // With a focal length of 500, a point at (2, 1, 10) before the camera appears at (100, 50).
    return Vec2(seen) * focalLength() / seen.z;
}

void Camera::load(const Element& element) {
    fieldOfView = element.number("fov", fieldOfView);
    nearPlane = element.number("near", nearPlane);
    farPlane = element.number("far", farPlane);
    atmosphere.skyTop = element.color("skyTop", atmosphere.skyTop);
    atmosphere.skyBottom = element.color("skyBottom", atmosphere.skyBottom);
    // Fog without a colour of its own takes the lower sky colour, so that one has to be loaded
    // first.
    atmosphere.fogColor = element.color("fogColor", atmosphere.skyBottom);
    atmosphere.fogRange = element.vec2("fog", atmosphere.fogRange);
}

void Collider::load(const Element& element) {
    center = element.vec3("center", center);
    size = element.vec3("box", size);
}

std::optional<float> Collider::distanceAlong(const Ray& ray) const {
    // A node scaled to zero along some axis has no inverse, and cannot be hit.
    if (glm::determinant(owner().worldMatrix()) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(owner().worldMatrix());
    const Vec3 origin = transformPoint(toLocal, ray.origin) - center;
    // Not normalised: in a node scaled by 2 the local direction is half as long, so the distances
    // found below remain those of the world ray.
    const Vec3 direction(toLocal * Vec4(ray.direction, 0));

    // The ray is inside the box while it is between both faces on all three axes, so the latest
    // entry and the earliest exit decide. From z = -5 along +z, a box of size 2 is entered at 4
    // and left at 6. Starting at 0 gives 0 for a ray that begins inside, and rules out boxes
    // behind it.
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // A ray parallel to these faces never crosses them: it misses if it lies outside, and
        // otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float a = (-half - origin[axis]) / direction[axis], b = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

NodeRef raycast(const Ray& ray) {
    NodeRef nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    forEachInWorld<Collider>([&](const Collider& collider) {
        const std::optional<float> distance = collider.distanceAlong(ray);
        // At equal distances the collider found first stays.
        if (!distance || *distance >= nearestDistance) return;
        nearest = collider.node();
        nearestDistance = *distance;
    });
    return nearest;
}

} // namespace Engine
