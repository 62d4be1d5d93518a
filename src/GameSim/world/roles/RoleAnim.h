// What a role's body does, and what it holds in its hand.
#pragma once

#include <string_view>

#include "GameSim/world/roles/Role.h"

namespace GameSim {

/// Each does nothing on a role without an animator, unless it says otherwise. Triggers blend into a clip at the next
/// update; `play` cuts to it at once.
namespace RoleAnim {
/// Drops every change of clip that was asked for but has not begun, but a pending "Talk1".
void reset(Role& role);

void playIdle(Role& role);
void playIdle2(Role& role);
void playWalk(Role& role);
/// Leaves pending triggers alone.
void playWalk2(Role& role);
void playClap(Role& role);
void playConsider(Role& role);
void playTalk1(Role& role);
void playSweepFloor(Role& role);
void playWaitForFood(Role& role);
void playTakeFood(Role& role);
void playOperateVendingMachine(Role& role);
/// Also puts the plate down.
void playPutFood(Role& role);
/// Also shows the plate.
void playWalkBringFood(Role& role);
void playCook(Role& role);
void playShoulderRubbing(Role& role);
/// 0 and 1 are the first dance; any other index names its own.
void playDance(Role& role, int idx);
/// Leaves pending triggers alone.
void playSit(Role& role);
/// These three need an animator.
void playStandToSit(Role& role);
void playSitCall(Role& role);
/// Also shows the fork.
void playSitEat(Role& role);

/// Turns the model by the shorter way. These tweens target the model, so stopping the role cancels them and a new
/// walk does not.
Tween playRotation(Role& role, int orien, float duration);
Tween playRotation(Role& role, Vec2 v, float duration);
} // namespace RoleAnim

/// Props live with the role's view and come back with it from the pool, but for the shopping bag.
namespace RolePresentationCtrl {
void showFork(Role& role);
void hideFork(Role& role);
void showPlate(Role& role);
void hidePlate(Role& role);
void shoppingBagRightShow(Role& role);
/// Destroys the bag.
void shoppingBagRightHide(Role& role);
void showBroom(Role& role);
void hideBroom(Role& role);
/// The bone that holds props, or none.
NodeRef handBone(const Role& role);
} // namespace RolePresentationCtrl

} // namespace GameSim
