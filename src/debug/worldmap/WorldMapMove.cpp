/*
 * Tries out camera movement along the first section's path and between level nodes. init() wires
 * five buttons to PathMoveInit and PathMoveCtrl, with `len` carrying the stepped distance from
 * press to press. The two rides work without those classes: they read the path's child nodes as
 * points and move the main camera with tween sequences. Both rides and the first button rely on
 * firstSectionPath(), which gives null when the section is not shown.
 */
#include "debug/worldmap/WorldMapMove.h"

#include <cmath>
#include <string>

#include "debug/panels/DebugPanel.h"

#include "Home/path/PathMove.h"
#include "Home/section/LevelNode.h"
#include "Home/section/Section.h"
#include "Home/section/SectionData.h"

#include "Ox/frame/FrameHooks.h"

#include "Engine/core/Log.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Scenes.h"
#include "Engine/tween/Tween.h"

namespace Home {

using namespace Engine;
using Bistro::Debug::onClick;

namespace {

// The order of the children is the order of the ride. An empty path gives an empty list, so
// callers check the child count before they take the first point.
std::vector<Vec3> pointsOf(const NodeRef& path) {
    std::vector<Vec3> points;
    for (const NodeRef& point : path->children()) points.push_back(point->worldPosition());
    return points;
}

Vec3 atHeight(Vec3 point, float height) { return {point.x, height, point.z}; }

// Height is left out, which suits ride(), where both ends of a leg have the same height. A leg of
// 18 along x and 24 along z is 30 units long and takes 1 second.
float segmentSeconds(Vec3 from, Vec3 to) {
    return glm::length(Vec2(to.x - from.x, to.z - from.z)) / WorldMapMove::RideSpeed;
}

/// Every point of the path from `first` on, at the node's height, one after another at the ride's pace.
Sequence ride(const NodeRef& node, const std::vector<Vec3>& points, size_t first) {
    Sequence seq = sequence(node);
    const float height = node->worldPosition().y;
    // The first leg is timed from where the node stands, so the caller must put it on its starting
    // point beforehand.
    Vec3 from = node->worldPosition();
    for (size_t i = first; i < points.size(); ++i) {
        const Vec3 to = atHeight(points[i], height);
        seq = seq.then(moveWorldTo(node, to, segmentSeconds(from, to)).ease(Ease::Linear));
        from = to;
    }
    return seq;
}

// Without a number there is no lookup. Callers test the pointer in either case.
LevelNode* nodeOf(const std::optional<int>& idx) { return idx ? LevelNodeMgr::ins().find(*idx) : nullptr; }

} // namespace

void WorldMapMove::init(const NodeRef& panel) {
    const NodeRef section = Bistro::Debug::section(panel, "WorldMapMove");
    inputIdx = Bistro::Debug::field(section, "InputIdx");
    onClick(section, "btn1", [] {
        if (const NodeRef path = firstSectionPath()) PathMoveInit::init(path);
    });
    onClick(section, "btn2", [this] {
        len += Step;
        PathMoveCtrl::position(len);
    });
    // Starts from the stepped distance and does not write the glide back to it. After three steps
    // `len` is 30, and a step after the glide goes to 40, not on from 200.
    onClick(section, "btn3",
            [this] { tweenValue(len, GlideEnd, GlideSeconds, [](float length) { PathMoveCtrl::position(length); }); });
    onClick(section, "btn4", [this] {
        if (const LevelNode* node = nodeOf(Bistro::Debug::wholeNumber(inputIdx)))
            PathMoveCtrl::positionLookNearest(node->presentaion.root->worldPosition());
    });
    onClick(section, "btn5", [this] {
        const std::optional<int> idx = Bistro::Debug::wholeNumber(inputIdx);
        const LevelNode* to = nodeOf(idx);
        // The move starts at the level before the one typed: 5 goes from node 4 to node 5. If
        // either node is missing, nothing moves.
        const LevelNode* from = idx ? nodeOf(*idx - 1) : nullptr;
        if (from && to)
            PathMoveCtrl::move(from->presentaion.root->worldPosition(), to->presentaion.root->worldPosition());
    });
}

NodeRef WorldMapMove::firstSectionPath() {
    const auto& sections = SectionDataMgr::ins().data;
    if (sections.empty()) return {};
    const std::string& id = sections.front().id;
    // Keeps what follows the last slash, so "a/b" gives "b". An id without a slash stays whole,
    // since npos + 1 wraps round to 0.
    const std::string name = id.substr(id.find_last_of('/') + 1);
    NodeRef path = Scenes::find(SectionInit::SectionNode)->tryFind(name + "/Path");
    if (!path) Log::warning("第一段地图 {} 没有显示，没有它的路径", name);
    return path;
}

// Zero faces along +z and 90 along +x: (0, 1) gives 90 - 90 = 0, (1, 0) gives 90 - 0 = 90, and (0,
// -1) gives 90 + 90 = 180. The direction's y plays no part.
float WorldMapMove::yawTowards(Vec3 direction) { return 90 - glm::degrees(std::atan2(direction.z, direction.x)); }

void WorldMapMove::worldMapMove1() {
    const Ref<Camera> camera = Camera::main();
    const NodeRef path = firstSectionPath();
    // An empty path has to stop here, because points.front() below needs at least one point.
    if (!camera || !path || path->childCount() == 0) return;
    const NodeRef eye = camera->node();
    const std::vector<Vec3> points = pointsOf(path);
    const float height = eye->worldPosition().y;
    eye->setWorldPosition(atHeight(points.front(), height));
    // Two sequences on one node, one for place and one for yaw. Their legs last the same
    // SecondsPerPoint, which keeps each turn in step with its move.
    Sequence moves = sequence(eye);
    Sequence turns = sequence(eye);
    for (size_t i = 1; i < points.size(); ++i) {
        moves = moves.then(moveWorldTo(eye, atHeight(points[i], height), SecondsPerPoint).ease(Ease::Linear));
        const float yaw = yawTowards(points[i] - points[i - 1]);
        // Logged from inside the sequence, so the angle appears when its turn comes and not while
        // the sequence is being put together.
        turns = turns.call([yaw] { Log::info("角度：{}", yaw); });
        turns = turns.then(rotateTo(eye, Vec3(eye->rotation().x, yaw, eye->rotation().z), SecondsPerPoint));
    }
}

void WorldMapMove::worldMapMove2() {
    constexpr size_t TargetStart = 2, CameraStart = 0;
    const Ref<Camera> camera = Camera::main();
    const NodeRef path = firstSectionPath();
    // The target starts on the third point, so fewer than three points are refused. With exactly
    // three the target stays where it is and the camera rides up to it.
    if (!camera || !path || path->childCount() <= static_cast<int>(TargetStart)) return;
    const NodeRef eye = camera->node();
    const std::vector<Vec3> points = pointsOf(path);
    const NodeRef target = Node::create("Target");
    target->setWorldPosition(points[TargetStart]);
    eye->setWorldPosition(atHeight(points[CameraStart], eye->worldPosition().y));
    // Both nodes have been placed by now, as ride() measures its first leg from the node's
    // position. They share one pace, so the lead depends on the length of the legs between them.
    ride(target, points, TargetStart + 1);
    ride(eye, points, CameraStart + 1);
    // Read once, so that the handler changes the yaw alone and keeps the pitch and roll of the
    // start.
    const Vec3 held = eye->rotation();
    target->add<Ox::EventUpdate>([eye, target, held] {
        // The handler hangs on the target, not on the camera, so it has to allow for the camera
        // being gone.
        if (!eye) return;
        const float yaw = yawTowards(target->worldPosition() - eye->worldPosition());
        eye->setRotation(Vec3(held.x, yaw, held.z));
        Log::info("角度：{}", yaw);
    });
}

} // namespace Home
