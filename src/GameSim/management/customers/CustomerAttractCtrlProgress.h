// The persuasion bar over a passer-by: how many of the steps that bring them in are done.
#pragma once

namespace GameSim {

struct Role;

namespace CustomerAttractCtrlProgress {
/// Makes the role's bar on first use, following the role, and shows the role's count of steps.
void show(Role& role);
/// Takes the role's bar away, when it has one.
void hide(Role& role);
} // namespace CustomerAttractCtrlProgress

} // namespace GameSim
