/*
 * Drives two simple roaming roles, using the number in role.data.ai.state to keep a second walk
 * from starting. An update that starts a walk first moves the state on, so later ticks do nothing
 * until the callback at the walk's end sets it back or removes the role. Ai_1 walks through
 * RoleMove::exe, while CtrlAi_1_ builds its own tween sequence from a path.
 */
#include "GameSim/world/ai/wanderers/Wanderers.h"

#include <array>
#include <cmath>
#include <string_view>

#include "Engine/core/Random.h"
#include "Engine/scene/Scenes.h"
#include "GameSim/world/ai/StaffLines.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleSpeak.h"

namespace GameSim {

namespace {

constexpr int RndCellTries = 20;
constexpr int MaxPauseSeconds = 4;
constexpr float LineSeconds = 2;
constexpr float StepSpeed = 200;
constexpr float Flat = 0.0001f;
constexpr std::array<std::string_view, 3> Remarks = {"RoleSpeak#Wanderer_001", "RoleSpeak#Wanderer_002",
                                                     "RoleSpeak#Wanderer_003"};

namespace Ai1State {
enum : int { Init, Idle, Walking, Leaving };
}
namespace CtrlState {
enum : int { Idle, Walking };
}

} // namespace

Vertex* WandererHelper::rndCell() {
    auto& cells = Graph::ins().vertexes;
    if (cells.empty()) return nullptr;
    Vertex* drawn = nullptr;
    // Gives up after 20 draws and may then return an obstacle: with half the cells covered, that
    // happens about once in a million calls.
    for (int i = 0; i < RndCellTries; ++i) {
        drawn = Random::global().pick(cells).get();
        if (!drawn->isObstacle) break;
    }
    return drawn;
}

void Ai_1::update(Role& role) {
    const Ref<Role> walker = &role;
    switch (role.data.ai.state) {
    case Ai1State::Init: {
        const NodeRef crowd = Scenes::find("Canvas/World/CfgCrowd");
        const NodeRef exit = crowd ? crowd->find("2_1") : nullptr;
        // Without an exit the state stays Init, so the search is repeated on the next tick.
        if (!exit) return;
        role.data.ai.state = Ai1State::Leaving;
        RoleMove::exe(role, Vec2(exit->position()), [walker] {
            std::erase(RoleMgr::ins().all, walker);
            // Runs before destroy, since the depth entry is looked up by this node.
            OcclusionCtrl::remove(walker->presentation.root);
            walker->presentation.root->destroy();
        });
        break;
    }
    case Ai1State::Idle: {
        role.data.ai.state = Ai1State::Walking;
        const auto pause = static_cast<float>(Random::global().range(0, MaxPauseSeconds + 1));
        after({}, pause, [walker] {
            // The timer is given no node, so the role is tested again when it fires.
            if (!walker || !walker->presentation.root) return;
            RoleMove::exe(*walker, WandererHelper::rndCell(), [walker] {
                walker->data.ai.state = Ai1State::Idle;
                RoleAnim::playIdle(*walker);
                StaffLines::sayOneOf(*walker, Remarks, LineSeconds);
            });
        });
        break;
    }
    default: break;
    }
}

void CtrlAi_1_::update(Role& role) {
    if (role.data.ai.state != CtrlState::Idle) return;
    role.data.ai.state = CtrlState::Walking;
    const Ref<Role> walker = &role;
    // Through the one search object, whose marks live in the shared vertices.
    std::vector<Vec3> way = RoleMove::getPath(role, WandererHelper::rndCell());
    const NodeRef root = role.presentation.root;
    Sequence walk = sequence(root);
    Vec2 from(root->position());
    // way[0] is skipped, and the first leg starts from where the role stands. A path of one point
    // or none adds no leg, which leaves only the closing call that makes the role Idle again.
    for (size_t i = 1; i < way.size(); ++i) {
        const Vec2 to(way[i]);
        const Vec2 step = to - from;
        if (role.presentation.animator)
            walk = walk.call([walker, step] {
                // Done as the leg starts, because the loop builds all the legs in one go before
                // the role has moved.
                walker->data.move.orien = calcDir(step);
                RoleAnim::playWalk(*walker);
            });
        // The time grows with the length, so the pace is even: a leg of 100 units takes 0.5
        // seconds.
        walk = walk.then(moveTo(root, to, glm::length(step) / StepSpeed).ease(Ease::Linear));
        from = to;
    }
    walk.call([walker] {
        walker->data.ai.state = CtrlState::Idle;
        RoleAnim::playIdle(*walker);
    });
    // The role's own bubble, said again rather than a new one each walk.
    StaffLines::sayOneOf(role, Remarks, RoleSpeak::UntilHidden);
}

// Goes by the signs of x and y, with positive y as up; a y within 0.0001 of zero is treated as
// flat, and after that an x. So (-30, 15) gives UpLeft, (40, 0) gives Right and (0, 0) gives None.
int CtrlAi_1_::calcDir(Vec2 v) {
    if (std::abs(v.y) < Flat) return v.x > 0 ? Orien::Right : v.x < 0 ? Orien::Left : Orien::None;
    if (std::abs(v.x) < Flat) return v.y > 0 ? Orien::Up : Orien::Down;
    if (v.x > 0) return v.y > 0 ? Orien::UpRight : Orien::DownRight;
    return v.y > 0 ? Orien::UpLeft : Orien::DownLeft;
}

} // namespace GameSim
