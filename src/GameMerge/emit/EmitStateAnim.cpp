/*
 * Starts and stops the animation that marks an enabled emitter. update picks show or hide from the
 * `enabled` flag, and show begins with hide, so repeated calls leave one pulse running from normal
 * scale instead of stacking loops.
 */
#include "GameMerge/emit/EmitStateAnim.h"

#include "Engine/tween/Tween.h"
#include "GameMerge/scene/EntityPrefab.h"

namespace GameMerge::EmitStateAnim {

void update(Entity& e) {
    if (!e.emit) return;
    if (e.emit->enabled)
        show(e);
    else
        hide(e);
}

void show(Entity& e) {
    hide(e);
    if (e.isWebbed()) return;
    EntityPresentation& view = e.presentation;
    Engine::sequence(view.main)
        .then(Engine::scaleTo(view.main, PulseScale, PulseSeconds))
        .then(Engine::scaleTo(view.main, 1, PulseSeconds))
        .loop();
    if (!view.emitEffect && EntityPrefab::emitEffect) {
        view.emitEffect = EntityPrefab::emitEffect->copy();
        view.emitEffect->setParent(view.root);
        // Started once, when the glow is made. The turn is targeted at the glow's parent, so the
        // parent has to be set first.
        anim(view.emitEffect);
    }
    if (view.emitEffect) view.emitEffect->setActive(true);
}

void hide(Entity& e) {
    EntityPresentation& view = e.presentation;
    Engine::killTweens(view.main);
    view.main->setScale(1);
    if (view.emitEffect) view.emitEffect->setActive(false);
}

void anim(const Engine::NodeRef& node) {
    const Engine::NodeRef light = node->tryFind("Light");
    if (!light) return;
    // Start and end are the same angle, so the turn must be allowed past 360 to move at all.
    Engine::rotateTo(light, light->rotation().z + 360, LightTurnSeconds, Engine::Turn::Beyond360)
        .ease(Engine::Ease::Linear)
        .loop()
        .target(node->parent());
}

} // namespace GameMerge::EmitStateAnim
