/*
 * Binds one marker node beneath the interface root, hidden at first, which is moved, activated and
 * replayed for each tap.
 */
#include "GameSim/ui/UiClickAnim.h"

#include "Engine/anim/Animator.h"

namespace GameSim {

void UiClickAnim::init(const Engine::NodeRef& trans) {
    root = trans->find("ClickAnim");
    animator = root->firstBelow<Engine::Animator>();
    root->setActive(false);
}

void UiClickAnim::show(Engine::Vec3 localPos) {
    root->setPosition(localPos);
    root->setActive(true);
    animator->play("Show");
}

} // namespace GameSim
