/*
 * Plays a tap animation at a given point and sends lines of text across the screen. Each class
 * finds its own child of the node passed to init, which must run before anything is shown.
 */
#include "GameSim/ui/hud/Overlays.h"

#include "Engine/anim/Animator.h"
#include "GameSim/ui/Widget.h"

namespace GameSim {

void UiClickAnim::init(const NodeRef& trans) {
    root = trans->find("ClickAnim");
    root->setActive(false);
}

void UiClickAnim::show(Vec3 localPos) const {
    root->setPosition(localPos);
    root->setActive(true);
    root->firstBelow<Animator>()->play("Show");
}

void UiBarrage::init(const NodeRef& trans) {
    root = trans->find("Barrage");
    pf = root->find("Text");
    pf->setActive(false);
}

void UiBarrage::emit(const std::string& str) const {
    constexpr float EndX = -1000, CrossingSeconds = 8;
    NodeRef line = copyBeside(pf);
    line->get<Text>()->setText(str);
    Vec2 half = root->size() / 2.0f;
    // Starts at half the root's width, at a random height: a root of 1000 by 400 gives x 500 and y
    // from -200 to 200.
    line->setPosition(Vec2(half.x, Random::global().range(-half.y, half.y)));
    moveXTo(line, EndX, CrossingSeconds).ease(Ease::Linear).onComplete([line] { line->destroy(); });
}

void UiBarrage::emit(const std::string& str, int n, float interval) const {
    // With n at 3 and an interval of 0.5, lines start at 0, 0.5 and 1 second. The text is captured
    // by value because the calls run after this method has returned.
    Sequence burst = sequence(root);
    for (int i = 0; i < n; ++i) burst.call([this, str] { emit(str); }).wait(interval);
}

} // namespace GameSim
