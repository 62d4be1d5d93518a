/*
 * Runs the owner through a chain of callbacks: the tick only starts the first decision, and in the
 * ordinary round each walk, pause or stay then ends by calling decide or the next leg of the
 * patrol. An order or a building spot cuts into that chain, which is picked up again through
 * decideAfter. The timers hang on the role's view root, so killing that root's tweens drops what
 * is pending there. The building spot is kept in the role between actionReady and actionComplete.
 */
#include "GameSim/world/ai/Ai_Boss.h"

#include <array>
#include <string_view>

#include "Engine/core/Random.h"
#include "GameSim/management/config/CfgPoints.h"
#include "GameSim/world/ai/StaffLines.h"
#include "GameSim/world/map/PointHelper.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleFace.h"
#include "GameSim/world/roles/RoleMove.h"

namespace GameSim::Ai_Boss {

namespace {

constexpr int PatrolVisits = 3;
/// Percent of decisions that go to the till rather than round the hall.
constexpr int CashierDeskChance = 50;
constexpr float PatrolPauseSeconds = 2;
constexpr float PatrolLineSeconds = 1;
constexpr float DeskTurnSeconds = 0.5f;
constexpr float DeskStaySeconds = 5;
constexpr float DeskLineEverySeconds = 3;
constexpr float DeskLineSeconds = 1.5f;
constexpr float OrderLineSeconds = 1;
constexpr float OrderLingerSeconds = 2;
constexpr float FaceSpotSeconds = 0.2f;
constexpr float ConsiderLineDelaySeconds = 5;
constexpr float ConsiderLineSeconds = 2;
constexpr float ReactionSeconds = 2;

constexpr std::array<std::string_view, 2> DeskLines = {"RoleSpeak#BossCashierDesk_001",
                                                       "RoleSpeak#BossCashierDesk_002"};
constexpr std::array<std::string_view, 3> OrderLines = {"RoleSpeak#BossMoveTo_001", "RoleSpeak#BossMoveTo_002",
                                                        "RoleSpeak#BossMoveTo_003"};

void decideAfter(Role& role, float seconds) {
    const Ref<Role> boss = &role;
    after(role.presentation.root, seconds, [boss] { decide(*boss); });
}

void atCashierDesk(Role& role) {
    const NodeRef root = role.presentation.root;
    RoleAnim::playRotation(role, Orien::DownRight, DeskTurnSeconds);
    const Ref<Role> boss = &role;
    // Ends the stay by killing the view's tweens, because the repeating line set up below has no
    // end of its own and would follow the boss into the next activity.
    after(root, DeskStaySeconds, [boss] {
        killTweens(boss->presentation.root);
        decide(*boss);
    });
    every(root, DeskLineEverySeconds, [boss] { StaffLines::sayOneOf(*boss, DeskLines, DeskLineSeconds); });
}

} // namespace

void update(Role& role) {
    // Once the state has left Init, later ticks return here; another decide would cut short the
    // activity already running.
    if (role.data.ai.state != static_cast<int>(State::Init)) return;
    decide(role);
    role.data.ai.state = static_cast<int>(State::None);
}

void decide(Role& role) {
    stop(role);
    // The draw runs from 0 to 99, so 50 to 99 means a patrol and 0 to 49 the till.
    if (Random::global().range(0, 100) >= CashierDeskChance)
        patrol(role, PatrolVisits);
    else
        stayCashierDesk(role);
}

void stop(Role& role) { RoleMove::stop(role); }

// Started with 3, it walks with counts 3, 2, 1 and 0, pausing 2 seconds after each, and only then
// makes a new decision.
void patrol(Role& role, int count) {
    const Ref<Role> boss = &role;
    RoleMove::exe(role, PointHelper::hallRndEmpty(), [boss, count] {
        if (Random::global().range(0, 2) == 0) StaffLines::say(*boss, "RoleSpeak#BossPatrol_001", PatrolLineSeconds);
        after(boss->presentation.root, PatrolPauseSeconds, [boss, count] {
            if (count <= 0)
                decide(*boss);
            else
                patrol(*boss, count - 1);
        });
    });
}

void stayCashierDesk(Role& role) {
    const Ref<Vertex>& desk = CfgLoc::cashierDesk;
    // A boss already on the till's cell skips the walk and starts the stay directly.
    if (desk && VertexFind::pos(role.position()) == desk.ptr()) {
        atCashierDesk(role);
        return;
    }
    const Ref<Role> boss = &role;
    RoleMove::exe(role, desk, [boss] { atCashierDesk(*boss); });
}

bool moveTo(Role& role, Vec2 pos) {
    // Looked up before anything is stopped, so a point off the map leaves the current activity
    // running.
    const Ref<Vertex> cell = VertexFind::pos(Vec3(pos, 0));
    if (!cell) return false;
    stop(role);
    StaffLines::sayOneOf(role, OrderLines, OrderLineSeconds);
    const Ref<Role> boss = &role;
    RoleMove::exe(role, cell, [boss] { decideAfter(*boss, OrderLingerSeconds); });
    return true;
}

void actionReady(Role& role, Vec3 pos) {
    killTweens(role.presentation.root);
    role.data.userData.actionReadyPos = pos;
    const Ref<Role> boss = &role;
    RoleMove::exe(role, RoleLookStandVertex::find1(role, Vec2(pos)), [boss, pos] {
        RoleAnim::playConsider(*boss);
        RoleAnim::playRotation(*boss, Vec2(pos) - Vec2(boss->position()), FaceSpotSeconds);
        // The first line comes 5 seconds after arrival, the second at 10, the first again at 15,
        // and so on until the root's tweens are killed.
        sequence(boss->presentation.root)
            .wait(ConsiderLineDelaySeconds)
            .call([boss] { StaffLines::say(*boss, "RoleSpeak#BossConsider_001", ConsiderLineSeconds); })
            .wait(ConsiderLineDelaySeconds)
            .call([boss] { StaffLines::say(*boss, "RoleSpeak#BossConsider_002", ConsiderLineSeconds); })
            .loop();
    });
}

void actionCancel(Role& role) {
    stop(role);
    RoleFace::exe(role, FaceType::Consider, ReactionSeconds);
    decideAfter(role, ReactionSeconds);
}

void actionComplete(Role& role) {
    // Read before stop ends the walk. A boss who had arrived was already turned to the spot by the
    // arrival callback; one still under way has to be turned here.
    const bool hadWalked = role.data.move.isMoving;
    stop(role);
    if (hadWalked && role.data.userData.actionReadyPos)
        RoleAnim::playRotation(role, Vec2(*role.data.userData.actionReadyPos) - Vec2(role.position()), FaceSpotSeconds);
    RoleAnim::playClap(role);
    RoleFace::exe(role, FaceType::Smile, ReactionSeconds);
    decideAfter(role, ReactionSeconds);
}

} // namespace GameSim::Ai_Boss
