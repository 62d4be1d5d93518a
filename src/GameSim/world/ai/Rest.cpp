/*
 * Uses one clock per role for both phases: the elapsed time is compared with workDuration while
 * working and with restDuration while resting, and the clock is restarted at each change. Nothing
 * here records which phase is running, so the caller must keep its own state in step.
 */
#include "GameSim/world/ai/Rest.h"

#include <array>
#include <string_view>

#include "Engine/core/Random.h"
#include "GameSim/ui/bubbles/Bars.h"
#include "GameSim/world/ai/StaffLines.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleFactory.h"
#include "GameSim/world/roles/RoleMove.h"

namespace GameSim::Rest {

namespace {
constexpr float LineSeconds = 2;
constexpr std::array<std::string_view, 2> RestLines = {"RoleSpeak#Rest_001", "RoleSpeak#Rest_002"};
} // namespace

void init(Role& role) {
    if (!role.data.rest) return;
    ComRest& rest = *role.data.rest;
    // Puts the start in the past: with a workDuration of 60, a draw of -45 leaves 15 seconds of
    // work.
    rest.time = DateTime::now().plusSeconds(Random::global().range(-rest.workDuration, 0.0f));
}

bool check(Role& role) {
    if (!role.data.rest || RoleWorkingTime::getDuration(role) < role.data.rest->workDuration) return false;
    exe(role);
    return true;
}

void exe(Role& role) {
    RoleMove::stop(role);
    RoleAnim::playShoulderRubbing(role);
    RoleWorkingTime::start(role);
    StaffLines::sayOneOf(role, RestLines, LineSeconds);
    RoleRestUi::show(role, role.data.rest->restDuration);
}

bool isRestCompleted(const Role& role) {
    // A role without rest data counts as rested, so it cannot get stuck in a rest state.
    return !role.data.rest || RoleWorkingTime::getDuration(role) >= role.data.rest->restDuration;
}

void completeRest(Role& role) {
    if (role.data.rest) RoleWorkingTime::start(role);
    if (role.presentation.rest) RoleRestUi::hide(role);
    StaffLines::say(role, "RoleSpeak#RestCompleted", LineSeconds);
}

} // namespace GameSim::Rest
