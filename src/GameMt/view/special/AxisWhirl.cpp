/*
 * Builds curved paths between two points and runs nodes along them while a second tween changes
 * their scale. In the endless whirl, one arc is mirrored into its return, the two nodes start at
 * opposite ends, and both scale loops last exactly one lap, so motion and size stay in step. The
 * one-way crossing uses the same curve without the return and hands back only its movement.
 * Whichever piece is about to swell is moved to the front, which gives the impression of depth.
 */
#include "GameMt/view/special/AxisWhirl.h"

#include <algorithm>

#include "Common/effects/Bezier.h"

namespace GameMt {

namespace {

constexpr int arcPoints = 5;
constexpr float reachStartSeconds = 0.1f;

// Linear, so that a leg takes its time evenly and its halves match those of the scaling.
Engine::Tween follow(const Engine::NodeRef& node, const std::vector<Engine::Vec3>& points, float seconds) {
    return Engine::moveAlong(node, points, seconds).ease(Engine::Ease::Linear);
}

Engine::Tween scaling(const Engine::NodeRef& node, float scale, float seconds) {
    return Engine::scaleTo(node, scale, seconds).ease(Engine::Ease::Linear);
}

/// The start and the curve's points: `arcPoints` + 1 points from `start` to `end`.
std::vector<Engine::Vec3> arc(Engine::Vec3 start, Engine::Vec3 bulge, Engine::Vec3 end) {
    // The curve comes without its start, which is added here so that the reversed path ends
    // exactly where the first one began and the length covers the whole arc.
    std::vector<Engine::Vec3> points{start};
    // The bulge moves the control point, and a quadratic curve rises only half as far: from x 60
    // to 140 with a bulge of 40, the control point is (100, 40) and the top of the arc is at
    // height 20.
    const auto curve = Common::Bezier::Bezier2Path(start, (start + end) * 0.5f + bulge, end, arcPoints);
    points.insert(points.end(), curve.begin(), curve.end());
    return points;
}

/// `path` backwards, mirrored through the centre line along one axis.
std::vector<Engine::Vec3> mirroredBack(std::vector<Engine::Vec3> path, int axis, float centre) {
    std::ranges::reverse(path);
    // Axis 0 is x and 1 is y. With a centre of 100, a point at 120 lands on 80, while the ends lie
    // on the centre line and stay put, so the two arcs join into a closed loop.
    for (Engine::Vec3& point : path) point[axis] = 2 * centre - point[axis];
    return path;
}

/// Shrinks then swells for a piece that starts on the far arc, the other way round for the near one.
Engine::Sequence pulse(const Engine::NodeRef& node, float first, float second, float half) {
    // Each arc gets two halves, out to a scale and back to 1, so the scale is 1 at both ends of an
    // arc, where the pieces change order.
    return Engine::sequence(node)
        .then(scaling(node, first, half))
        .then(scaling(node, 1, half))
        .then(scaling(node, second, half))
        .then(scaling(node, 1, half));
}

} // namespace

void AxisWhirl::exe(const Engine::NodeRef& trans1, const Engine::NodeRef& trans2, const Param& param) {
    std::vector<Engine::Vec3> path1, path2;
    if (param.isHorizonal)
        pathH(param.center, param.offset, param.offset2, path1, path2);
    else
        pathV(param.center, param.offset, param.offset2, path1, path2);
    presentation(trans1, trans2, path1, path2, param.speed, param.scaleOffset);
}

void AxisWhirl::pathH(Engine::Vec3 center, float offset, float offset2, std::vector<Engine::Vec3>& path1,
                      std::vector<Engine::Vec3>& path2) {
    path1 = arc(center - Engine::Vec3(offset, 0, 0), {0, offset2, 0}, center + Engine::Vec3(offset, 0, 0));
    path2 = mirroredBack(path1, 1, center.y);
}

void AxisWhirl::pathV(Engine::Vec3 center, float offset, float offset2, std::vector<Engine::Vec3>& path1,
                      std::vector<Engine::Vec3>& path2) {
    path1 = arc(center - Engine::Vec3(0, offset, 0), {offset2, 0, 0}, center + Engine::Vec3(0, offset, 0));
    path2 = mirroredBack(path1, 0, center.x);
}

void AxisWhirl::presentation(const Engine::NodeRef& trans1, const Engine::NodeRef& trans2,
                             const std::vector<Engine::Vec3>& path1, const std::vector<Engine::Vec3>& path2,
                             float speed, float scaleOffset) {
    // Speed must be above zero. The mirrored arc is as long as this one, so one duration serves
    // both; a lap takes 2 * d.
    const float d = Common::BezierHelper::getPathLen(path1) / speed;
    const float half = d / 2;
    // The pieces first slide to opposite ends of the arc, and the loops start only on arrival, so
    // that each lap begins and ends at the same point.
    Engine::moveTo(trans1, path1.front(), reachStartSeconds).ease(Engine::Ease::Linear).onComplete([=] {
        Engine::sequence(trans1)
            .then(follow(trans1, path1, d))
            .call([trans1] { trans1->moveToFront(); })
            .then(follow(trans1, path2, d))
            .loop();
        // With a scaleOffset of 0.3 this piece shrinks to 0.7 on the first arc and swells to 1.3
        // on the second. The four halves add up to 2 * d, the same as the lap.
        pulse(trans1, 1 - scaleOffset, 1 + scaleOffset, half).loop();
    });
    Engine::moveTo(trans2, path1.back(), reachStartSeconds).ease(Engine::Ease::Linear).onComplete([=] {
        Engine::sequence(trans2)
            .then(follow(trans2, path2, d))
            .then(follow(trans2, path1, d))
            .call([trans2] { trans2->moveToFront(); })
            .loop();
        // The opposite order of scales: this piece swells on the mirrored arc while the other
        // shrinks on the first one.
        pulse(trans2, 1 + scaleOffset, 1 - scaleOffset, half).loop();
    });
}

std::vector<Engine::Vec3> AxisWhirl2::path(Engine::Vec3 pos1, Engine::Vec3 pos2, Engine::Vec3 offset) {
    return Common::Bezier::Bezier2Path(pos1, (pos1 + pos2) * 0.5f + offset, pos2, arcPoints);
}

// Scaling runs in its own sequence beside the movement. Only the movement is returned, so whatever
// the caller chains follows the arrival.
Engine::Sequence AxisWhirl2::presentation(const Engine::NodeRef& trans, const std::vector<Engine::Vec3>& path,
                                          float duration, float scale) {
    if (scale > 1) trans->moveToFront();
    Engine::Sequence moving = Engine::sequence(trans).then(follow(trans, path, duration));
    Engine::sequence(trans).then(scaling(trans, scale, duration / 2)).then(scaling(trans, 1, duration / 2));
    return moving;
}

Engine::Sequence AxisWhirl2::presentation(const Engine::NodeRef& trans, const std::vector<Engine::Vec3>& path,
                                          float duration, float scale, const std::vector<Engine::Vec3>& path2,
                                          float duration2, float scale2) {
    Engine::Sequence moving =
        Engine::sequence(trans).then(follow(trans, path, duration)).then(follow(trans, path2, duration2));
    if (scale > 1) trans->moveToFront();
    Engine::Sequence scaled =
        Engine::sequence(trans).then(scaling(trans, scale, duration / 2)).then(scaling(trans, 1, duration / 2));
    // The call sits between the two legs, so a piece that swells only on the second leg stays in
    // its order until the first is done.
    if (scale2 > 1) scaled.call([trans] { trans->moveToFront(); });
    scaled.then(scaling(trans, scale2, duration2 / 2)).then(scaling(trans, 1, duration2 / 2));
    return moving;
}

} // namespace GameMt
