/*
 * Sends a copy of the collector's "Subobject" up from the piece and on to its goal's icon, as two
 * tween sequences, the second built when the first has ended. Each path through the code ends in
 * one call of `arrived`, so a caller waiting for it goes on even without a view, a goal or an
 * icon.
 */
#include "GameMt/view/board/HitCollectFly.h"

#include "GameMt/rules/board/Entity.h"
#include "GameMt/view/UiMain.h"

#include "Engine/scene/Node.h"

namespace GameMt {

void HitCollectFly::exe(Entity& collector, const Engine::Action& arrived) {
    const Engine::NodeRef& view = collector.presentation.root;
    const Engine::NodeRef subobject = view ? view->find("Subobject") : Engine::NodeRef();
    Ui::UiGoal* goal = Ui::UiMain::ins().goal;
    if (!subobject || !goal || !goal->root) {
        arrived();
        return;
    }
    const Engine::NodeRef copy = subobject->copy(goal->root);
    copy->setActive(true);
    copy->setWorldPosition(subobject->worldPosition());
    copy->setScale(Engine::Vec3(startScale));
    // Kept by value, since the callbacks run after this call has returned and so need nothing from
    // the collector.
    const std::string kind = collector.kindId;
    Engine::Sequence flight = Engine::sequence(copy)
                                  .then(Engine::scaleTo(copy, riseScale, riseSeconds))
                                  .with(Engine::moveBy(copy, {0, riseHeight, 0}, riseSeconds));
    const Engine::NodeRef icon = goal->icon(kind);
    if (!icon) {
        flight.then(Engine::scaleTo(copy, fadeScale, riseSeconds)).call([copy, arrived] {
            copy->destroy();
            arrived();
        });
        return;
    }
    flight.call([copy, icon, kind, arrived] {
        if (!icon) {
            copy->destroy();
            arrived();
            return;
        }
        // Timed only now, from where the copy stands after its rise: at 1000 units a second, 500
        // units take half a second.
        const float seconds = glm::distance(copy->worldPosition(), icon->worldPosition()) / flySpeed;
        Engine::sequence(copy)
            .then(Engine::moveWorldTo(copy, icon->worldPosition(), seconds).ease(Engine::Ease::InCubic))
            .with(Engine::scaleTo(copy, arriveScale, seconds))
            .call([copy, kind, arrived] {
                Engine::killTweens(copy);
                copy->destroy();
                // The goal is looked up afresh on landing and skipped if there is none by then.
                if (Ui::UiMain::ins().goal) Ui::UiMain::ins().goal->showCollectAnim(kind);
                arrived();
            });
    });
}

} // namespace GameMt
