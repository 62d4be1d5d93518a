/*
 * Keeps at most one wait and one pulsing pair: `start` clears both through `stop`, and when the
 * wait ends `find` fills `e1` and `e2` for `playAnim`. `recover` puts the pair back to rest and
 * lets go of it.
 */
#include "GameMerge/guide/Hint.h"

#include <vector>

#include "GameMerge/board/MapQuery.h"
#include "GameMerge/emit/EmitStateAnim.h"
#include "GameMerge/scene/WorldNode.h"

namespace GameMerge {
namespace {

constexpr float BeatSeconds = 0.2f;
// Six beats of 0.2 seconds and the rest of 2 seconds make a round of 3.2 seconds.
constexpr float Beats[] = {1.2f, 1, 1.1f, 1, 1.05f, 1};
constexpr float RestSeconds = 2;

void settle(EntityPtr& e) {
    if (e && e->presentation.main) {
        // The loop has to end before the scale is reset, or it would scale the view again. Every
        // tween on the node ends here, so the emitter look is updated afterwards.
        Engine::killTweens(e->presentation.main);
        e->presentation.main->setScale(1);
        EmitStateAnim::update(*e);
    }
    e = nullptr;
}

} // namespace

void Hint::start() {
    stop();
    tween = Engine::after(WorldNode::ins().root, IdleSeconds, [] {
        if (find(e1, e2)) {
            playAnim(e1);
            playAnim(e2);
        }
        tween = {};
    });
}

void Hint::stop() {
    recover();
    tween.kill();
    tween = {};
}

void Hint::recover() {
    settle(e1);
    settle(e2);
}

void Hint::playAnim(const EntityPtr& e) {
    const Engine::NodeRef main = e->presentation.main;
    if (!main) return;
    Engine::killTweens(main);
    Engine::Sequence pulse = Engine::sequence(main);
    for (const float beat : Beats) pulse = pulse.then(Engine::scaleTo(main, beat, BeatSeconds));
    pulse.wait(RestSeconds).loop();
}

bool Hint::find(EntityPtr& first, EntityPtr& second) {
    std::vector<EntityPtr> items;
    MapTraversal::allEntities([&](const EntityPtr& e) { items.push_back(e); });
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]->merge) continue;
        // Looks only at later items, so no item pairs with itself: ids A, B, A give the first and
        // the third.
        for (size_t j = i + 1; j < items.size(); ++j) {
            if (items[j]->id != items[i]->id || (items[i]->isWebbed() && items[j]->isWebbed())) continue;
            first = items[i];
            second = items[j];
            return true;
        }
    }
    first = second = nullptr;
    return false;
}

} // namespace GameMerge
