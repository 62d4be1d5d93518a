/*
 * Keeps the cat in an endless round: walk to a random empty cell, play an idle clip, wait, decide
 * again. The tick only sets this going while the state is 0; from then on the callbacks carry it.
 * An order replaces the current walk or idle and rejoins the same round after a shorter wait.
 */
#include "GameSim/world/ai/Ai_Cat.h"

#include <array>
#include <string_view>

#include "Engine/anim/Animator.h"
#include "Engine/core/Random.h"
#include "GameSim/world/ai/StaffLines.h"
#include "GameSim/world/map/PointHelper.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleMove.h"

namespace GameSim::Ai_Cat {

namespace {

constexpr int Running = 1;
constexpr float IdleSeconds = 10;
constexpr float OrderIdleSeconds = 5;
constexpr float LineSeconds = 1;
constexpr std::array<const char*, 5> IdleTriggers = {"Idle", "Idle2", "Idle3", "Idle4", "Idle5"};
constexpr std::array<std::string_view, 3> MeowLines = {"RoleSpeak#Cat_001", "RoleSpeak#Cat_002", "RoleSpeak#Cat_003"};

void idleThenDecide(Role& role, float seconds) {
    rndIdleAnim(role);
    const Ref<Role> cat = &role;
    after(role.presentation.root, seconds, [cat] { decide(*cat); });
}

} // namespace

void update(Role& role) {
    if (role.data.ai.state != 0) return;
    stop(role);
    patrol(role);
    role.data.ai.state = Running;
}

void decide(Role& role) {
    stop(role);
    patrol(role);
}

void stop(Role& role) { RoleMove::stop(role); }

void patrol(Role& role) {
    const Ref<Role> cat = &role;
    RoleMove::exe(role, PointHelper::shopRndEmpty(), [cat] { idleThenDecide(*cat, IdleSeconds); });
}

void rndIdleAnim(Role& role) {
    const Ref<Animator>& animator = role.presentation.animator;
    // Drawn from 0 to 4, and before the animator test, so the shared random sequence advances even
    // for a cat without an animator.
    const int n = Random::global().range(0, static_cast<int>(IdleTriggers.size()));
    if (!animator) return;
    // A pending "Idle" left from earlier would compete with the clip chosen next.
    animator->resetTrigger("Idle");
    animator->setTrigger(IdleTriggers[static_cast<size_t>(n)]);
}

bool moveTo(Role& role, Vec3 pos) {
    const Ref<Vertex> cell = VertexFind::pos(pos);
    if (!cell) return false;
    stop(role);
    StaffLines::sayOneOf(role, MeowLines, LineSeconds);
    const Ref<Role> cat = &role;
    RoleMove::exe(role, cell, [cat] { idleThenDecide(*cat, OrderIdleSeconds); });
    return true;
}

} // namespace GameSim::Ai_Cat
