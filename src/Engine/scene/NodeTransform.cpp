// The node's transform and rectangle. Both are cached; a change marks the subtree stale, and reading refreshes it.
#include <glm/matrix.hpp>

#include "Engine/scene/Node.h"

namespace Engine {

Rect Node::parentRect() const { return parentNode ? parentNode->rect() : Rect{}; }

// The point in the parent's space from which `offset` counts. With a parent from -50 to 50,
// anchors 0.25 and 0.75 and pivot 0.5, it is -50 + 100 * 0.5 = 0; with pivot 0 it is -25.
Vec2 Node::anchorPoint() const {
    const Rect outer = parentRect();
    return outer.min + outer.size() * (anchorMin + (anchorMax - anchorMin) * pivotPoint);
}

Vec3 Node::position() const { return offset + Vec3(anchorPoint(), 0); }

void Node::setPosition(Vec3 value) {
    const Vec3 moved = value - Vec3(anchorPoint(), 0);
    if (std::exchange(offset, moved) != moved) invalidateMatrix();
}

void Node::setPosition(Vec2 value) { setPosition(Vec3(value, offset.z)); }
// `x` is in the parent's space, as in position(), so the anchor point comes off first; `offset.y`
// is already relative to it and passes through.
void Node::setX(float x) { setAnchoredPosition({x - anchorPoint().x, offset.y}); }
void Node::setY(float y) { setAnchoredPosition({offset.x, y - anchorPoint().y}); }

void Node::setZ(float z) {
    if (std::exchange(offset.z, z) != z) invalidateMatrix();
}

void Node::setAnchoredPosition(Vec2 value) {
    if (anchoredPosition() == value) return;
    offset = Vec3(value, offset.z);
    invalidateMatrix();
}

void Node::setRotation(Vec3 degrees) {
    if (std::exchange(localRotation, degrees) != degrees) invalidateMatrix();
}

void Node::setScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) invalidateMatrix();
}

// The reference is to the cache, so its value changes when the matrix is next refreshed. Copy it
// to keep an old placement.
const Mat4& Node::worldMatrix() const {
    if (worldStale) {
        const Mat4 local = compose(position(), localRotation, localScale);
        cachedWorld = parentNode ? parentNode->worldMatrix() * local : local;
        worldStale = false;
    }
    return cachedWorld;
}

void Node::setWorldPosition(Vec3 value) { setPosition(parentNode ? parentNode->toLocal(value) : value); }

Vec3 Node::toLocal(Vec3 world) const {
    const Mat4& matrix = worldMatrix();
    // A node scaled to nothing has no inverse; every point then maps to its origin.
    return glm::determinant(matrix) == 0 ? Vec3(0) : transformPoint(glm::inverse(matrix), world);
}

void Node::placeInWorld(const Mat4& world, Vec2 formerSize) {
    // Under a parent scaled to nothing no local placement can give `world`, so the node keeps the
    // one it has.
    if (parentNode && glm::determinant(parentNode->worldMatrix()) == 0) return;
    Vec3 newPosition, newRotation, newScale;
    decompose(parentNode ? glm::inverse(parentNode->worldMatrix()) * world : world, newPosition, newRotation, newScale);
    // A stretched node draws part of its size from its parent, so the delta is worked out again to
    // give the same whole size here.
    setSize(formerSize);
    setPosition(newPosition);
    setRotation(newRotation);
    setScale(newScale);
}

const Rect& Node::rect() const {
    if (rectStale) {
        // In the node's own space, with the pivot at the origin. An extent of 20 under a parent
        // 100 wide with anchors 0 and 1 makes 120, which pivot 0.5 spreads from -60 to 60.
        const Vec2 whole = extent + parentRect().size() * (anchorMax - anchorMin);
        cachedRect = {-whole * pivotPoint, whole * (1.0f - pivotPoint)};
        rectStale = false;
    }
    return cachedRect;
}

Rect Node::worldRect() const {
    const Mat4& matrix = worldMatrix();
    const Vec2 whole = size();
    // The upright box around the turned rectangle: a 10 by 4 one turned by 90 degrees spans 4 by
    // 10.
    const Vec2 span = glm::abs(Vec2(matrix[0]) * whole.x) + glm::abs(Vec2(matrix[1]) * whole.y);
    return Rect::around(Vec2(toWorld(Vec3(rect().center(), 0))), span);
}

// Undoes the sum in rect(): 80 wide in a parent of 100 with anchors 0 and 1 stores -20. The
// difference is what stays fixed, so the size still follows the parent.
void Node::setSize(Vec2 value) { setSizeDelta(value - parentRect().size() * (anchorMax - anchorMin)); }

void Node::setSizeDelta(Vec2 value) {
    if (std::exchange(extent, value) != value) invalidateRect();
}

void Node::setPivot(Vec2 value) {
    if (std::exchange(pivotPoint, value) != value) invalidateRect();
}

// Offset and size delta keep their values and now count from the new anchors, so the node may move
// and change size.
void Node::setAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    invalidateRect();
}

void Node::stretch(Insets margins) {
    const Vec2 low{margins.left, margins.bottom}, high{margins.right, margins.top};
    setAnchors(Vec2(0), Vec2(1));
    setSizeDelta(-(low + high));
    // In a parent from -50 to 50 with margins 10 left and 30 right and pivot 0.5, the width is 60
    // and the offset 5 - 15 = -10, so the node spans -40 to 20.
    setAnchoredPosition(low * (1.0f - pivotPoint) - high * pivotPoint);
}

// Reading a node refreshes its ancestors first, so below a stale node everything is stale already.
void Node::invalidateMatrix() {
    if (std::exchange(worldStale, true)) return;
    for (Node* child : childNodes) child->invalidateMatrix();
}

void Node::invalidateRect() {
    // Must come before the early return: refreshing the matrix does not read the node's own
    // rectangle, so the matrix can be fresh while the rectangle is still stale.
    invalidateMatrix();
    if (std::exchange(rectStale, true)) return;
    for (Node* child : childNodes) child->invalidateRect();
}

} // namespace Engine
