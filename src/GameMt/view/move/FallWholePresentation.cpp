#include "GameMt/view/move/FallWholePresentation.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/fall/FallPath.h"
#include "GameMt/view/SettleViews.h"
#include "GameMt/view/piece/EntityAnim.h"

namespace GameMt {

namespace {

/// One sequence a piece, walked in the order the pieces first moved.
class Timelines {
public:
    /// The piece's sequence, begun after `delay` seconds when it has none yet.
    Engine::Sequence& of(Entity& e, float delay) {
        const auto [found, added] = sequences.try_emplace(&e);
        if (added) {
            order.push_back(&e);
            found->second = Engine::sequence(e.presentation.root).wait(delay);
        }
        return found->second;
    }
    bool has(const Entity& e) const { return sequences.contains(&e); }

    void landAll() {
        for (Entity* e : order) sequences.at(e).call([e] { EntityAnimPlay::landing(*e); });
    }

private:
    std::unordered_map<const Entity*, Engine::Sequence> sequences;
    std::vector<Entity*> order;
};

void glide(Engine::Sequence& timeline, Entity& e, const Cell& to) {
    timeline.call([&e] { EntityAnimPlay::fall(e); })
        .then(Engine::moveTo(e.presentation.root, to.presentation.localPos, SettleViews::ins().fallStepSeconds)
                  .ease(Engine::Ease::Linear));
}

/// Hidden until its step, then standing on the emitter's cell, from where its later moves take it on.
void spawn(Timelines& timelines, Entity& e, const Emitter& emitter, float at) {
    const Cell* cell = MapHelper::getCell(emitter.coord);
    const Engine::NodeRef& view = e.presentation.root;
    if (!cell || !view || timelines.has(e)) return;
    view->setActive(false);
    view->setPosition(cell->presentation.localPos);
    timelines.of(e, at).call([&e, view] {
        view->setActive(true);
        EntityAnimPlay::appear(e);
    });
}

} // namespace

void FallWholePresentation::exe(const std::vector<FallPlayStep>& steps) {
    const SettleViews& settings = SettleViews::ins();
    // The last piece of the longest path of the first step sets off this late; whatever first moves in a later
    // step, or drops in, waits as long, so that it never overtakes the column it follows.
    float lastSetOff = 0;
    if (!steps.empty())
        for (const FallPath::Path& path : steps.front().paths)
            lastSetOff = std::max(lastSetOff, static_cast<float>(path.size() - 1) * settings.fallPathStaggerSeconds);
    Timelines timelines;
    for (size_t index = 0; index < steps.size(); ++index) {
        const FallPlayStep& step = steps[index];
        const float stepStart = lastSetOff + static_cast<float>(index) * settings.fallStepSeconds;
        for (const FallPath::Path& path : step.paths)
            for (size_t j = 0; j < path.size(); ++j) {
                const FallStepRetItem& move = path[j];
                if (!move.e || !move.cell2 || !move.e->presentation.root) continue;
                const float setOff = index == 0 ? static_cast<float>(j) * settings.fallPathStaggerSeconds : stepStart;
                glide(timelines.of(*move.e, setOff), *move.e, *move.cell2);
            }
        // A new piece shows once the pieces below its emitter have moved on by a cell.
        for (const auto& [e, emitter] : step.spawned)
            if (e && emitter) spawn(timelines, *e, *emitter, stepStart + settings.fallStepSeconds);
    }
    timelines.landAll();
}

} // namespace GameMt
