/*
 * Drives a role's animator and the things it carries. Clip requests go through two helpers: one
 * clears the listed triggers and sets a new one, the other plays a clip directly and can leave the
 * triggers alone. Putting food down, carrying it and eating also switch the matching prop, so body
 * and hand stay in step. Fork, plate and bag are copied onto the hand bone when first shown and
 * remembered in the role's user data, while the broom is looked up under that bone.
 */
#include "GameSim/world/roles/RoleAnim.h"

#include <array>
#include <string>

#include "Engine/anim/Animator.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/scene/Prefab.h"

namespace GameSim {

namespace {

// The names that `reset` clears. A trigger whose name is not listed stays pending when another
// clip is asked for, so a new trigger that must give way to later requests has to be added here.
constexpr std::array ResetTriggers = {"Idle",
                                      "Idle2",
                                      "Idle3",
                                      "Idle4",
                                      "Idle5",
                                      "Idle6",
                                      "Walk",
                                      "Consider",
                                      "Clap",
                                      "SitCall",
                                      "SitEat",
                                      "StandToSit",
                                      "PutFood",
                                      "SweepFloor",
                                      "SitWaitForFood",
                                      "Dance",
                                      "Dance2",
                                      "TakeFood",
                                      "OperateVendingMachine"};

// Clears before it sets. The other way round, `reset` would drop the very trigger just asked for
// whenever its name is in the list.
void trigger(Role& role, std::string_view clip) {
    if (!role.presentation.animator) return;
    RoleAnim::reset(role);
    role.presentation.animator->setTrigger(clip);
}

// With `clearTriggers` on, a trigger left from an earlier request cannot pull the role out of the
// clip at the next update.
void play(Role& role, std::string_view clip, bool clearTriggers = true) {
    if (!role.presentation.animator) return;
    if (clearTriggers) RoleAnim::reset(role);
    role.presentation.animator->play(clip);
}

} // namespace

namespace RoleAnim {

void reset(Role& role) {
    if (!role.presentation.animator) return;
    for (const char* name : ResetTriggers) role.presentation.animator->resetTrigger(name);
}

void playIdle(Role& role) { trigger(role, "Idle"); }
// Cuts to the same "Idle" clip that `playIdle` blends into; it does not use the trigger "Idle2".
void playIdle2(Role& role) { play(role, "Idle"); }
void playWalk(Role& role) { trigger(role, "Walk"); }
void playWalk2(Role& role) { play(role, "Walk", false); }
void playClap(Role& role) { trigger(role, "Clap"); }
void playConsider(Role& role) { trigger(role, "Consider"); }
void playTalk1(Role& role) { trigger(role, "Talk1"); }
void playSweepFloor(Role& role) { trigger(role, "SweepFloor"); }
void playWaitForFood(Role& role) { trigger(role, "SitWaitForFood"); }
void playTakeFood(Role& role) { trigger(role, "TakeFood"); }
void playOperateVendingMachine(Role& role) { trigger(role, "OperateVendingMachine"); }

void playPutFood(Role& role) {
    // `trigger` has its own check, but that returns from `trigger` alone. This one also keeps the
    // plate as it is when there is no animator to play the clip.
    if (!role.presentation.animator) return;
    trigger(role, "PutFood");
    RolePresentationCtrl::hidePlate(role);
}

void playWalkBringFood(Role& role) {
    if (!role.presentation.animator) return;
    play(role, "WalkBringFood");
    RolePresentationCtrl::showPlate(role);
}

void playCook(Role& role) { play(role, "Cook"); }
void playShoulderRubbing(Role& role) { play(role, "ShoulderRubbing"); }

void playDance(Role& role, int idx) {
    // Indices 0 and 1 both name the first dance, which tables and the decorations draw among the others.
    constexpr int FirstNumberedDance = 2;
    // So 1 gives "Dance", 2 gives "Dance2" and 3 gives "Dance3". The temporary string lives until
    // `trigger` returns, which keeps the view passed to it valid.
    trigger(role, idx < FirstNumberedDance ? std::string("Dance") : "Dance" + std::to_string(idx));
}

// Cuts to the clip that `playStandToSit` reaches through a trigger.
void playSit(Role& role) { play(role, "StandToSit", false); }

void playStandToSit(Role& role) {
    reset(role);
    role.presentation.animator->setTrigger("StandToSit");
}

void playSitCall(Role& role) { role.presentation.animator->play("SitCall"); }

// The fork stays in the hand after the clip has ended; `hideFork` puts it away.
void playSitEat(Role& role) {
    role.presentation.animator->play("SitEat");
    RolePresentationCtrl::showFork(role);
}

Tween playRotation(Role& role, int orien, float duration) {
    return rotateTo(role.presentation.main, OrientationHelper::getRotation(orien), duration);
}

Tween playRotation(Role& role, Vec2 v, float duration) {
    return rotateTo(role.presentation.main, OrientationHelper::getRotation(v), duration);
}

} // namespace RoleAnim

namespace RolePresentationCtrl {

namespace {

constexpr std::string_view HandBone = "HandR";
constexpr std::string_view Broom = "Broom";

/// A prop's template holds how it sits in the hand, in the hand bone's space.
void show(Role& role, NodeRef& held, std::string_view templateName) {
    // `held` refers to the field in the role's user data, so the copy made below is found here on
    // the next call and is switched on again, not made twice.
    if (held) {
        held->setActive(true);
        return;
    }
    const NodeRef hand = handBone(role);
    // Without a hand bone nothing is stored, so a later call tries again.
    if (!hand) return;
    held = PrefabRole::ins().addition.at(std::string(templateName))->copy(hand);
}

// Keeps the copy for the next `show`. A prop that was never shown has no node and is passed over.
void hide(const NodeRef& held) {
    if (held) held->setActive(false);
}

NodeRef broom(const Role& role) {
    const NodeRef hand = handBone(role);
    return hand ? hand->tryFind(Broom) : NodeRef();
}

} // namespace

NodeRef handBone(const Role& role) {
    return role.presentation.main ? role.presentation.main->search(HandBone) : NodeRef();
}

void showFork(Role& role) { show(role, role.data.userData.eatFork, "Fork"); }
void hideFork(Role& role) { hide(role.data.userData.eatFork); }
void showPlate(Role& role) { show(role, role.data.userData.plate, "Plate"); }
void hidePlate(Role& role) { hide(role.data.userData.plate); }
void shoppingBagRightShow(Role& role) { show(role, role.data.userData.shoppingBag, "ShoppingBag"); }

// Clearing the field makes the next show copy a new bag. `RolePool::resetRole` also comes through
// here, so a parked role carries no bag into its next visit.
void shoppingBagRightHide(Role& role) {
    if (role.data.userData.shoppingBag) role.data.userData.shoppingBag->detachAndDestroy();
    role.data.userData.shoppingBag = nullptr;
}

void showBroom(Role& role) {
    if (const NodeRef found = broom(role)) found->setActive(true);
}

void hideBroom(Role& role) {
    if (const NodeRef found = broom(role)) found->setActive(false);
}

} // namespace RolePresentationCtrl

} // namespace GameSim
