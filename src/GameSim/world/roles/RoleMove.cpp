/*
 * Turns a goal cell into a path and plays it as tweens on the role's root node. `exe` asks
 * `getPath` for the points, cuts off the tail and hands a copy to `animMove`, whose sequence then
 * ends in the caller's completion. The search and the last path are shared by all roles, so a path
 * has to be used or copied before the next request. Further helpers set the leg speed, draw a
 * trail of marks and pick a free cell near a spot.
 */
#include "GameSim/world/roles/RoleMove.h"

#include <algorithm>
#include <utility>

#include "Engine/anim/Animator.h"
#include "Engine/ui/Image.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/world/map/DebugDraw.h"
#include "GameSim/world/map/Isometric.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/table/Record.h"
#include "Ox/table/SimpleParsers.h"

namespace GameSim {

namespace {
constexpr float TurnSeconds = 0.3f;
} // namespace

namespace RoleMove {

Astar& astar() {
    static Astar search;
    return search;
}

std::vector<Vec3>& path() {
    static std::vector<Vec3> shared;
    return shared;
}

void exe(Role& role, const Ref<Vertex>& tar, Action onComplete, int numOfTiles) {
    killTweens(role.presentation.root);
    std::vector<Vec3>& way = getPath(role, tar);
    // Points come off the goal end: with `numOfTiles` 1 a path A, B, C, D ends at C. This shortens
    // the shared `path()` too, as `way` refers to it.
    for (int i = 0; i < numOfTiles && !way.empty(); ++i) way.pop_back();
    if (way.empty()) {
        if (onComplete) onComplete();
        return;
    }
    animMove(role, way).call([walker = Ref<Role>(&role), onComplete = std::move(onComplete)] {
        // Copied to the stack because killing the root's tweens may free the sequence that holds
        // this closure. The kill comes before the call so that a tween started by the completion
        // survives.
        const Action arrived = onComplete;
        killTweens(walker->presentation.root);
        if (arrived) arrived();
    });
    role.data.move.isMoving = true;
}

bool exe(Role& role, Vec2 tarPos, Action onComplete) {
    const Ref<Vertex> cell = VertexFind::pos(Vec3(tarPos, 0));
    if (!cell) return false;
    exe(role, cell, std::move(onComplete), 0);
    return true;
}

void stop(Role& role) {
    killTweens(role.presentation.root);
    killTweens(role.presentation.main);
    RoleAnim::playIdle(role);
    role.data.move.isMoving = false;
}

std::vector<Vec3>& getPath(const Role& role, const Ref<Vertex>& end) {
    std::vector<Vec3>& way = path();
    way.clear();
    if (!end) return way;
    // The depth sorter sets z, which must not outweigh where the role stands.
    if (Vertex* start = VertexFind::nearest(Vec3(Vec2(role.position()), 0)))
        astar().exe(*start, *end);
    else
        astar().reset();
    DebugDraw::clearPath();
    DebugDraw::drawPath(*end);
    // Parent links lead from the goal back to the start, so G, B, A, S is reversed into S, A, B,
    // G. A goal without a parent gives a single point, which `animMove` plays as a walk of no
    // steps that still completes.
    for (const Vertex* at = end.ptr(); at; at = at->parent) way.push_back(at->pos);
    std::ranges::reverse(way);
    return way;
}

Sequence animMove(Role& role, std::vector<Vec3> path) {
    RoleAnim::playWalk(role);
    const NodeRef root = role.presentation.root;
    // Starting from the role's exact place instead of the first cell's keeps the first step from
    // being mistimed. The path must not be empty here.
    path.front() = Vec3(Vec2(root->position()), 0);
    Sequence walk = sequence(root);
    const Ref<Role> walker = &role;
    for (size_t j = 1; j < path.size(); ++j) {
        const Vec2 to(path[j]);
        const Vec2 v = to - Vec2(path[j - 1]);
        // A step of (30, 40) is 50 units long and takes 0.5 seconds at speed 100. The speed is
        // read while the sequence is built, so a later change affects only the next walk.
        const float seconds = glm::length(v) / role.data.move.speed;
        // The facing is compared when the step begins, since earlier steps may have turned the
        // role. The turn is targeted at the root, so killing the root's tweens ends it with the
        // walk. X and y move in separate linear tweens of equal length, which keeps the line
        // straight and leaves z to the depth sorter.
        walk = walk.call([walker, root, to, v, seconds] {
                       const NodeRef main = walker->presentation.main;
                       const Vec3 facing = OrientationHelper::getRotation(v);
                       if (main && main->rotation() != facing) rotateTo(main, facing, TurnSeconds).target(root);
                       walker->data.move.orien = OrientationHelper::calcOrientation(v);
                       moveXTo(root, to.x, seconds).ease(Ease::Linear);
                       moveYTo(root, to.y, seconds).ease(Ease::Linear);
                   })
                   .wait(seconds);
    }
    return walk.call([walker] { RoleAnim::playIdle(*walker); });
}

int calcDir(Vec2 v) { return OrientationHelper::calcOrientation(v); }

} // namespace RoleMove

namespace MoveAnimSpeedCalc {

// With the points (50, 0.5) and (100, 1), a target of 75 gives 0.5 + 25 * 0.5 / 50 = 0.75. The two
// speeds must differ, or the division is by zero.
float getAnimaScale(float speed1, float speedAnim1, float speed2, float speedAnim2, float speedTarget) {
    return speedAnim1 + (speedTarget - speed1) * (speedAnim2 - speedAnim1) / (speed2 - speed1);
}

} // namespace MoveAnimSpeedCalc

namespace RoleMoveAnimSpeedSet {

void exe(Role& role) {
    if (!role.presentation.animator) return;
    const auto row = CfgRole::data.find(role.data.id);
    if (row == CfgRole::data.end() || !row->second.filled("MoveAnimSpeed")) return;
    const auto points = Ox::SimpleGridParser::parse(row->second.text("MoveAnimSpeed"), "|", ",");
    if (points.size() < 2 || points[0].size() < 2 || points[1].size() < 2)
        row->second.fail("MoveAnimSpeed", "needs two points, such as \"50,0.5|100,1\"");
    role.presentation.animator->setFloat(
        "MoveSpeed",
        MoveAnimSpeedCalc::getAnimaScale(parseFloat(points[0][0]), parseFloat(points[0][1]), parseFloat(points[1][0]),
                                         parseFloat(points[1][1]), role.data.move.speed));
}

} // namespace RoleMoveAnimSpeedSet

namespace RoleMovePathPresentation {

namespace {
constexpr float MarkSpacingSeconds = 0.05f;
constexpr float PopSeconds = 0.3f;
constexpr float StaySeconds = 1;
constexpr float FadeSeconds = 0.5f;
/// Of its own size, where a mark begins and ends.
constexpr float SmallScale = 0.3f;
constexpr int FullTurnDegrees = 360;
} // namespace

void exe(std::span<const Vec3> path) {
    const NodeRef mark = PrefabRole::ins().addition.at("RoleMoveTrack");
    const NodeRef parent = WorldNode::ins().floor.at(0);
    // The sequence has no target, so stopping a role does not cut its trail short. Each point is
    // captured by value, so the span need not outlive the call.
    Sequence trail = sequence();
    for (const Vec3& at : path) {
        trail = trail
                    .call([mark, parent, at] {
                        const NodeRef go = mark->copy(parent);
                        go->setPosition(at);
                        show(go);
                    })
                    .wait(MarkSpacingSeconds);
    }
}

void show(const NodeRef& go) {
    go->setAngle(static_cast<float>(Random::global().range(0, FullTurnDegrees)));
    const Ref<Image> sprite = go->firstBelow<Image>();
    const float alpha = sprite ? sprite->color.a : 1;
    if (sprite) sprite->color.a = 0;
    const Vec3 scale = go->scale();
    go->setScale(scale * SmallScale);
    // The fade and the scale sequence both last 0.3 + 1 + 0.5 = 1.8 seconds and both end in this
    // action. The first call kills the node's tweens before destroying it, and the check covers a
    // second call.
    const Action remove = [go] {
        if (!go) return;
        killTweens(go);
        go->destroy();
    };
    if (sprite) {
        sequence(go)
            .then(fadeTo(sprite, alpha, PopSeconds))
            .wait(StaySeconds)
            .then(fadeTo(sprite, 0, FadeSeconds))
            .onComplete(remove);
    }
    sequence(go)
        .then(scaleTo(go, scale, PopSeconds))
        .wait(StaySeconds)
        .then(scaleTo(go, SmallScale, FadeSeconds))
        .onComplete(remove);
}

} // namespace RoleMovePathPresentation

namespace RoleLookStandVertex {

namespace {
/// The ring lies about two hundred units to each side of the spot and above and below it.
constexpr int RingHalfWidth = 2;
constexpr int RingHalfHeight = 4;
} // namespace

Ref<Vertex> find1(const Role& role, Vec2 pos) {
    Vertex* vCenter = VertexFind::pos(Vec3(pos, 0));
    if (!vCenter) vCenter = VertexFind::nearest(Vec3(pos, 0));
    if (!vCenter) return nullptr;
    return getNearest(getRectBorderFree(*vCenter), role.position());
}

std::vector<Ref<Vertex>> getRectBorderFree(const Vertex& vCenter) {
    std::vector<Ref<Vertex>> free;
    for (const Vec2i coord : IsoRect::getRectCoords(vCenter.coord, RingHalfWidth, RingHalfHeight))
        if (Vertex* v = VertexFind::coord(coord); v && !v->isObstacle) free.emplace_back(v);
    return free;
}

Ref<Vertex> getNearest(const std::vector<Ref<Vertex>>& list, Vec3 pos) {
    Ref<Vertex> nearest;
    float best = 0;
    for (const Ref<Vertex>& v : list) {
        const Vec3 d = v->pos - pos;
        const float distance = glm::dot(d, d);
        // Squared distances rank the same as real ones. The strict comparison keeps the earlier of
        // two equals: for 25, 9, 9 the second entry wins.
        if (!nearest || distance < best) {
            nearest = v;
            best = distance;
        }
    }
    return nearest;
}

} // namespace RoleLookStandVertex

} // namespace GameSim
