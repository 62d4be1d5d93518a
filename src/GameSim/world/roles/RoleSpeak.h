// What a role says, in a bubble over its head. A role says one thing at a time.
#pragma once

#include <string>

#include "GameSim/world/roles/Role.h"

namespace GameSim::RoleSpeak {

constexpr float UntilHidden = -1;

/// Replaces what the role is saying, for `duration` seconds or, when it is negative, until `hide`.
void exe(Role& role, const std::string& str, float duration);
void hide(Role& role);
/// Forgets the idle bubbles, which go with the scene.
void clear();

} // namespace GameSim::RoleSpeak
