/*
 * Copies a node, sends it along a randomly bent arc to a target and lets the target pulse on
 * arrival. The named variants find their template and end up in the same flight. Landing stops the
 * particles and reports to the caller at once, while the copy is destroyed later.
 */
#include "Common/effects/MoneyFly.h"

#include "Common/effects/Bezier.h"
#include "Common/scene/Prefab.h"
#include "Engine/anim/Particles.h"
#include "Engine/core/Random.h"
#include "Engine/core/Signal.h"
#include "Engine/tween/Tween.h"

namespace Common::MoneyFly {

using namespace Engine;

namespace {

/// How far the arc's middle may lean sideways, so that copies sent together spread apart.
constexpr int ArcSpread = 300;
constexpr int PathPoints = 5;
/// Left for the particles already in the air.
constexpr float LingerSeconds = 2;
constexpr float PulseScale = 1.3f;
constexpr float PulseSeconds = 0.5f;

void land(const NodeRef& copy, const Ref<Particles>& particles, const NodeRef& target, const Action& onComplete) {
    if (particles) particles->stop();
    after(copy, LingerSeconds, [copy] {
        if (copy) copy->destroy();
    });
    // The target may have gone during the flight, so it is tested first. It grows to 1.3 and
    // shrinks back to 1, half a second each way.
    if (target) sequence(target).then(scaleTo(target, PulseScale, PulseSeconds)).then(scaleTo(target, 1, PulseSeconds));
    notify(onComplete);
}

} // namespace

void exe(const NodeRef& original, const NodeRef& parent, Vec2 localPos, const NodeRef& target, float speed,
         Action onComplete) {
    const NodeRef copy = original->copy(parent);
    const Ref<Particles> particles = copy->firstBelow<Particles>();
    const Vec3 start(localPos, 0);
    copy->setPosition(start);

    // The path is in the parent's coordinates, like the copy's position, so the target's origin is
    // taken to world space and back down into the parent.
    const Vec2 end(parent->toLocal(target->toWorld(Vec3(0))));
    const int lean = Random::global().range(-ArcSpread, ArcSpread);
    // The curve bends only half as far as the control point leans: from x = 0 to 200 with a lean
    // of 100, the control is at 200 and the middle of the curve at 150 instead of 100.
    const Vec3 control((localPos.x + end.x) / 2 + static_cast<float>(lean), (localPos.y + end.y) / 2, 0);
    moveAlong(copy, Bezier::Bezier2Path(start, control, Vec3(end, 0), PathPoints), speed)
        .speedBased()
        .onComplete([copy, particles, target, onComplete = std::move(onComplete)] {
            land(copy, particles, target, onComplete);
        });
}

void exe(const std::string& id, const NodeRef& parent, Vec2 localPos, const NodeRef& target, float speed,
         Action onComplete) {
    exe(Prefab::ins().root->find("Effect/" + id), parent, localPos, target, speed, std::move(onComplete));
}

void money(const NodeRef& parent, Vec2 localPos, const NodeRef& target, float speed, Action onComplete) {
    exe("MoneyFly", parent, localPos, target, speed, std::move(onComplete));
}

void money2(const NodeRef& parent, Vec2 localPos, const NodeRef& target, float speed, Action onComplete) {
    exe("Money2Fly", parent, localPos, target, speed, std::move(onComplete));
}

} // namespace Common::MoneyFly
