// What a role's body does, and what it holds in its hand.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim {

namespace RoleAnim {
/// Drops a change of clip that was asked for but has not begun.
void reset(Role& role);
/// Blends into a clip.
void trigger(Role& role, std::string_view clip);

void playIdle(Role& role);
/// Those ending in 2 cut instead of blending.
void playIdle2(Role& role);
void playWalk(Role& role);
void playWalk2(Role& role);
void playClap(Role& role);
void playConsider(Role& role);
void playTalk1(Role& role);
void playSweepFloor(Role& role);
void playWaitForFood(Role& role);
void playTakeFood(Role& role);
void playOperateVendingMachine(Role& role);
void playPutFood(Role& role);
void playWalkBringFood(Role& role);
void playCook(Role& role);
void playShoulderRubbing(Role& role);
void playDance(Role& role, int idx);
void playSit(Role& role);
void playStandToSit(Role& role);
void playSitCall(Role& role);
void playSitEat(Role& role);

constexpr float QuickTurnSeconds = 0.2f;
/// Stopping the role cancels the turn; a new walk does not.
Tween playRotation(Role& role, int orien, float duration = QuickTurnSeconds);
Tween playRotation(Role& role, Vec2 v, float duration = QuickTurnSeconds);
/// Faces that way at once.
void face(Role& role, int orien);
} // namespace RoleAnim

namespace RolePresentationCtrl {
void showFork(Role& role);
void hideFork(Role& role);
void showPlate(Role& role);
void hidePlate(Role& role);
void shoppingBagRightShow(Role& role);
void shoppingBagRightHide(Role& role);
void showBroom(Role& role);
void hideBroom(Role& role);
} // namespace RolePresentationCtrl

} // namespace GameSim
