/*
 * Sends a pooled image from the step counter to a board point along a bent curve, and separately
 * shows the special that takes that point. The flight runs in the HUD root's local frame, so both
 * ends are converted to it first. On landing, a short delay lets the streak fade before the image
 * is pooled again. Clearing finds trails by name among the HUD's direct children, so they must
 * stay parented there.
 */
#include "GameMt/view/settle/StepTransitionPresentation.h"

#include "Engine/anim/Trail.h"
#include "Engine/core/Random.h"
#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/Bezier.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/ImageCache.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/piece/EntityPresentationCtrl.h"

namespace GameMt {

namespace {

constexpr int TrailPoints = 10;
/// The arc's sideways shift, a whole number in [min, max) of HUD units; most arcs bend to the right.
constexpr int BendMin = -400, BendMax = 650;
/// The arc never bends further left of the counter than this.
constexpr float BendLeftLimit = 10;
/// The trail fades this long after landing before its image goes back to the pool.
constexpr float FadeSeconds = 0.2f;
constexpr const char* CarrierEffect = "Game/Effect/Misc/Carrier2";
/// The new special's pop: from this scale, over it, to 1.
constexpr float PopFrom = 0.2f, PopOver = 1.5f;
constexpr float PopRiseSeconds = 0.3f, PopSettleSeconds = 0.2f;

} // namespace

Engine::Tween StepTransitionPresentation::fly(Engine::Vec3 target) {
    const Ui::UiMain& ui = Ui::UiMain::ins();
    if (!ui.root || !ui.step.txt) return {};
    const Engine::Ref<Engine::Image> image = ImageCache::ins().get(trailImage);
    if (!image) return {};
    const Engine::NodeRef trail = image->node();
    const Engine::Vec3 start = ui.root->toLocal(ui.step.txt->node()->worldPosition());
    const Engine::Vec3 end = ui.root->toLocal(target);
    trail->setParent(ui.root, Engine::Keep::Local);
    trail->setPosition(start);
    // Cleared after the move, so that the streak of a reused image doesn't join its last landing
    // point to the new start.
    if (const auto streak = trail->tryGet<Engine::Trail>()) streak->clear();

    // With start.x 0 and end.x 200 the middle is 100, so the control point falls between -300 and
    // 749. Anything below -10 snaps back to 0, which makes the curve leave the counter straight up
    // or down.
    float x = start.x + (end.x - start.x) / 2 + static_cast<float>(Engine::Random::global().range(BendMin, BendMax));
    if (x < start.x - BendLeftLimit) x = start.x;
    const Engine::Vec3 control(x, (start.y + end.y) / 2, (start.z + end.z) / 2);
    const std::vector<Engine::Vec3> path = Bezier::Bezier2Path(start, control, end, TrailPoints);
    // Length over speed keeps the pace equal for near and far targets: 600 units take half a
    // second.
    return Engine::moveAlong(trail, path, BezierHelper::getPathLen(path) / trailSpeed)
        .ease(Engine::Ease::Linear)
        .onComplete([image, trail] {
            Engine::after(trail, FadeSeconds, [image] {
                if (image) ImageCache::ins().put(image, trailImage);
            });
        });
}

// The view is placed before its position is read for the flash; without a view there is neither
// flash nor pop.
void StepTransitionPresentation::replace(Entity& eNew) {
    EntityView::place(eNew);
    EntityPresentationCtrl::appear(eNew);
    const Engine::NodeRef& view = eNew.presentation.root;
    if (!view) return;
    if (const EffectRef flash = EffectEmitter::emit(CarrierEffect, true)) {
        if (MapNode::ins().effect) flash->root->setParent(MapNode::ins().effect, Engine::Keep::Local);
        flash->root->setPosition(view->position());
    }
    // The small scale is set before the sequence starts, so the piece grows from 0.2 to 1.5 and
    // settles at 1 after 0.5 seconds in all.
    view->setScale(PopFrom);
    Engine::sequence(view)
        .then(Engine::scaleTo(view, PopOver, PopRiseSeconds))
        .then(Engine::scaleTo(view, 1.0f, PopSettleSeconds));
}

void StepTransitionPresentation::clearAll() {
    const Engine::NodeRef& hud = Ui::UiMain::ins().root;
    if (!hud) return;
    for (const Engine::NodeRef& child : hud->children())
        if (child->name.starts_with("StepTransition")) {
            // The flight moves this node, so it is stopped before the node is destroyed.
            Engine::killTweens(child);
            child->destroy();
        }
}

} // namespace GameMt
