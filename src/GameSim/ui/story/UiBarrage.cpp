/*
 * Copies a hidden text line, sets it at a random height on the strip's right edge, slides it left
 * and destroys it on arrival.
 */
#include "GameSim/ui/story/UiBarrage.h"

#include "Engine/core/Random.h"

namespace GameSim {

using namespace Engine;

void UiBarrage::init(const NodeRef& trans) {
    root = trans->find("Barrage");
    pf = root->find("Text");
    pf->setActive(false);
}

void UiBarrage::emit(const std::string& str, int n, float interval) const {
    Sequence burst = sequence();
    // The copy of the barrage keeps the nodes at hand for later calls.
    for (int i = 0; i < n; ++i) burst = burst.call([barrage = *this, str] { barrage.emit(str); }).wait(interval);
}

void UiBarrage::emit(const std::string& str) const {
    const NodeRef line = pf->copy(root);
    line->setActive(true);
    line->firstBelow<Text>()->setText(str);
    const Vec2 size = root->size();
    const float y = Random::global().range(-size.y / 2, size.y / 2);
    line->setPosition(Vec3(size.x / 2, y, 0));
    // Time and end are fixed, so wider strips mean faster lines: from x 600 it is 1600 units in 8
    // s.
    moveXTo(line, EndX, CrossSeconds).ease(Ease::Linear).onComplete([line] { line->destroy(); });
}

} // namespace GameSim
