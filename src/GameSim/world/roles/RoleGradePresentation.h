// The show of a member of staff who has just gone up a grade: the view follows them a moment between black bars,
// and a burst of light rises round them.
#pragma once

namespace GameSim {

struct Role;

namespace RoleGradePresentation {
/// How long the view follows the role.
constexpr float FollowSeconds = 2;
/// The burst comes once the view has started to follow, and is cleared away once it has faded.
constexpr float EffectAfterSeconds = 0.5f;
constexpr float EffectSeconds = 3;

/// The following, then the burst and the upgrade sound.
void exe(Role& role);
/// The view follows the role between the story's black bars for a while.
void canFollow(Role& role);
} // namespace RoleGradePresentation

} // namespace GameSim
