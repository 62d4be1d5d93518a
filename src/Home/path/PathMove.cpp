/*
 * Measures a line of marker points by running length and places the scene's camera and its look
 * target on it by that length. init fills the shared node list and must run first, because every
 * placement and search reads it. A length becomes a point in getPos, and a world point becomes a
 * marker's length in getNearest. Placement sets positions, while the look target's own frame
 * update turns the camera.
 */
#include "Home/path/PathMove.h"

#include <cmath>

#include "Engine/render/Camera.h"
#include "Engine/scene/Scenes.h"
#include "Ox/frame/FrameHooks.h"

namespace Home {

using namespace Engine;

PathMove& PathMove::ins() {
    static PathMove instance;
    return instance;
}

void PathMoveInit::init(const NodeRef& root) {
    std::vector<PathMoveNode>& nodes = PathMove::ins().nodes;
    nodes.clear();
    root->setActive(false);
    for (const NodeRef& marker : root->children()) {
        PathMoveNode& point = nodes.emplace_back();
        point.pos = marker->worldPosition();
        // The first marker has no previous one, so its length and vector stay zero. Markers at
        // (0,0,0), (3,0,4) and (3,0,10) get lengths 0, 5 and 11.
        if (nodes.size() == 1) continue;
        const PathMoveNode& previous = nodes[nodes.size() - 2];
        point.v = point.pos - previous.pos;
        point.lenToStart = previous.lenToStart + glm::length(point.v);
    }
    NodeRef& target = PathMove::ins().targetLook;
    if (!target) target = Node::create(TargetLookName);
    PathMoveCtrl::position(0);
    PathMoveCtrl::startLook();
}

void PathMoveCtrl::startLook() {
    const NodeRef& target = PathMove::ins().targetLook;
    // The target is kept when another path is read, so init can come here again with the same
    // node; without this test it would get a second update.
    if (target->tryGet<Ox::EventUpdate>()) return;
    target->add<Ox::EventUpdate>(onUpdate);
}

void PathMoveCtrl::onUpdate() {
    const Ref<Camera> camera = Camera::main();
    const NodeRef& target = PathMove::ins().targetLook;
    if (!camera || !target) return;
    const NodeRef eye = camera->node();
    const Vec3 toTarget = target->worldPosition() - eye->worldPosition();
    Vec3 angles = eye->rotation();
    // The angle from atan2 starts at +x and the yaw at +z, hence the subtraction: a target
    // straight along +z gives 90 - 90 = 0, one along +x gives 90.
    angles.y = 90 - glm::degrees(std::atan2(toTarget.z, toTarget.x));
    eye->setRotation(angles);
}

bool PathMoveCtrl::getPos(float length, Vec3& position) {
    const std::vector<PathMoveNode>& nodes = PathMove::ins().nodes;
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const PathMoveNode &from = nodes[i], &to = nodes[i + 1];
        // Two markers on one spot make a segment of no length, which holds no point of its own.
        if (to.lenToStart == from.lenToStart) continue;
        if (from.lenToStart <= length && length <= to.lenToStart) {
            // With marker lengths 0, 5 and 11, length 8 lies in the second segment at (8 - 5) / 6,
            // halfway along it.
            position = from.pos + to.v * ((length - from.lenToStart) / glm::length(to.v));
            return true;
        }
    }
    position = Vec3(0);
    return false;
}

void PathMoveCtrl::position(const NodeRef& node, float length) {
    Vec3 point;
    if (!getPos(length, point)) return;
    const Vec3 now = node->worldPosition();
    node->setWorldPosition({point.x, now.y, point.z});
}

float PathMoveCtrl::maxLen() {
    const std::vector<PathMoveNode>& nodes = PathMove::ins().nodes;
    return nodes.empty() ? -1 : nodes.back().lenToStart - lookDistance;
}

void PathMoveCtrl::position(float length) {
    // An 11 long path with a look distance of 4 accepts 0 to 7; an empty path has a maximum of -1
    // and accepts nothing.
    if (length < 0 || length > maxLen()) return;
    if (const Ref<Camera> camera = Camera::main()) position(camera->node(), length);
    if (const NodeRef& target = PathMove::ins().targetLook) position(target, lookDistance + length);
    len = length;
}

float PathMoveCtrl::getNearest(Vec3 point) {
    const std::vector<PathMoveNode>& nodes = PathMove::ins().nodes;
    // A section drawn without a path has no point to stop at; its camera stays where the scene put it.
    if (nodes.empty()) return 0;
    const PathMoveNode* nearest = &nodes.front();
    float best = glm::dot(nearest->pos - point, nearest->pos - point);
    for (const PathMoveNode& node : nodes) {
        // Squared distances rank the markers just as well without a root, and they include height.
        const float distance = glm::dot(node.pos - point, node.pos - point);
        if (distance < best) best = distance, nearest = &node;
    }
    return nearest->lenToStart;
}

void PathMoveCtrl::positionLookNearest(Vec3 point) { position(getNearest(point) - currentLevelDistance); }

Tween PathMoveCtrl::move(Vec3 from, Vec3 to) {
    // Both stops are fixed here, before the glide starts. A step whose length falls outside the
    // accepted range moves nothing.
    const float start = getNearest(from) - currentLevelDistance, end = getNearest(to) - currentLevelDistance;
    return tweenValue(start, end, MoveSeconds, [](float length) { position(length); })
        .ease(Ease::OutSine)
        .target(PathMove::ins().targetLook);
}

} // namespace Home
