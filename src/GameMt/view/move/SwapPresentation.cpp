/*
 * Animates accepted and refused swaps from the current positions of the two views. An accepted
 * swap either crosses the pieces on opposite bows or, for the listed pairs of specials, brings
 * only the dragged piece to the other. A refused one sends both over and back when both can move,
 * and otherwise nudges the dragged piece or leaves it still. The helpers that compare positions
 * need both views, so callers check for them first.
 */
#include "GameMt/view/move/SwapPresentation.h"

#include <cmath>

#include "Engine/core/Random.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/view/Bezier.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/piece/EntityAnim.h"
#include "GameMt/view/special/AxisWhirl.h"

namespace GameMt {

namespace {

/// How far crossing pieces bow apart, in board units.
constexpr float CrossBow = 30;
// The dragged piece takes the larger scale on its way over, the other the smaller.
constexpr float FrontScale = 1.3f, BackScale = 0.7f;
/// A flyer sits this far above (or below) the bomb it is swapped with, in board units.
constexpr float FlyerLift = 40;
constexpr float QuarterTurnSeconds = 0.2f;
/// A piece nudging against a fixed one: the distance, each leg's seconds and the wobble's whole degrees.
constexpr float NudgeDistance = 10;
constexpr float NudgeLegSeconds = 0.1f;
// The upper bound is exclusive, so the wobble is 5 to 17 degrees.
constexpr int NudgeDegreesMin = 5, NudgeDegreesMax = 18;
/// Two views on one row: their heights differ by less than this.
constexpr float SameRowTolerance = 0.00001f;

bool canSwap(const Entity& e) { return e.swap.type != ComSwap::Type::Forbidden && e.swap.lockCount <= 0; }

// The draw gives 0 or 1, so both signs are equally likely.
float randomSign() { return Engine::Random::global().range(0, 2) == 0 ? 1.0f : -1.0f; }

/// The bow of `e1`'s path; `e2`'s bows the other way.
Engine::Vec3 bowOf(const Entity& e1, const Entity& e2) {
    // Pieces on one row bow vertically and pieces in a column sideways, so that they pass beside
    // each other and not through each other.
    return SwapPresentation::orien(e1, e2) <= 2 ? Engine::Vec3(0, -CrossBow, 0) : Engine::Vec3(-CrossBow, 0, 0);
}

void cross(Entity& e1, Entity& e2, float duration) {
    const Engine::NodeRef& t1 = e1.presentation.root;
    const Engine::NodeRef& t2 = e2.presentation.root;
    const Engine::Vec3 bow = bowOf(e1, e2);
    // Both positions are read before either tween starts, as each is the other's target.
    const Engine::Vec3 p1 = t1->position(), p2 = t2->position();
    AxisWhirl2::presentation(t1, AxisWhirl2::path(p1, p2, bow), duration, FrontScale);
    AxisWhirl2::presentation(t2, AxisWhirl2::path(p2, p1, -bow), duration, BackScale);
}

void nudge(Entity& e1, Entity& e2) {
    const Engine::NodeRef& t1 = e1.presentation.root;
    if (!t1 || !e2.cell) return;
    const Engine::Vec3 before = t1->position();
    const Engine::Vec3 towards = e2.cell->presentation.localPos - before;
    // Normalizing a zero vector would give invalid numbers, so a piece already at the target
    // position gets no direction and only wobbles.
    const Engine::Vec3 d = glm::length(towards) > 0 ? glm::normalize(towards) : Engine::Vec3(0);
    Engine::sequence(t1)
        .then(Engine::moveBy(t1, d * NudgeDistance, NudgeLegSeconds))
        .then(Engine::moveTo(t1, before, NudgeLegSeconds));
    const float degrees =
        randomSign() * static_cast<float>(Engine::Random::global().range(NudgeDegreesMin, NudgeDegreesMax));
    // A second sequence on the same view runs alongside the first: out and back, tilt and
    // straighten, both over 0.2 seconds.
    Engine::sequence(t1)
        .then(Engine::rotateTo(t1, degrees, NudgeLegSeconds))
        .then(Engine::rotateTo(t1, 0.0f, NudgeLegSeconds));
}

} // namespace

void SwapPresentation::exe(Entity& e1, Entity& e2, float duration, SwapType type) {
    const Engine::NodeRef& t1 = e1.presentation.root;
    const Engine::NodeRef& t2 = e2.presentation.root;
    EntityAnimPlay::activate(e1);
    EntityAnimPlay::activate(e2);
    Sound::ins().swap();
    // The activation states and the sound come before this test, so they do not depend on both
    // views being present.
    if (!t1 || !t2) return;
    t1->moveToFront();
    switch (type) {
    case SwapType::Gun_BombArea:
    case SwapType::Gun_BombH:
    case SwapType::Gun_BombV: {
        const bool flyerDragged = e1.skill.type == SkillType::Flyer;
        if (flyerDragged) t2->moveToFront();
        // Only the dragged piece moves. A dragged flyer stops 40 above the other piece; otherwise
        // the dragged piece stops 40 below it, which leaves the flyer on top either way.
        const Engine::Vec3 lift(0, flyerDragged ? FlyerLift : -FlyerLift, 0);
        Engine::moveTo(t1, t2->position() + lift, duration);
        break;
    }
    case SwapType::BombH_BombH:
    case SwapType::BombV_BombV:
        Engine::rotateTo(t1, randomSign() * 90.0f, QuarterTurnSeconds);
        Engine::moveTo(t1, t2->position(), duration);
        break;
    case SwapType::Rainbow_Raibow:
    case SwapType::BombArea_BombArea:
    case SwapType::BombArea_BombH:
    case SwapType::BombArea_BombV:
    case SwapType::BombH_BombV: Engine::moveTo(t1, t2->position(), duration); break;
    default: cross(e1, e2, duration); break;
    }
}

void SwapPresentation::deny(Entity& e1, Entity& e2) {
    Sound::ins().swapDenied();
    // The refusal is heard even when the dragged piece is locked or forbidden to swap, but then
    // nothing moves.
    if (!canSwap(e1)) return;
    if (canSwap(e2))
        deny2(e1, e2);
    else
        nudge(e1, e2);
}

void SwapPresentation::deny2(Entity& e1, Entity& e2) {
    const Engine::NodeRef& t1 = e1.presentation.root;
    const Engine::NodeRef& t2 = e2.presentation.root;
    if (!t1 || !t2) return;
    t1->moveToFront();
    t2->moveToFront();
    const Engine::Vec3 bow = bowOf(e1, e2);
    const Engine::Vec3 p1 = t1->position(), p2 = t2->position();
    const std::vector<Engine::Vec3> out1 = AxisWhirl2::path(p1, p2, bow);
    const std::vector<Engine::Vec3> out2 = AxisWhirl2::path(p2, p1, -bow);
    // The time follows from the length: a path of 90 units takes 0.3 seconds each way. Both pieces
    // use the same time so that they turn and return together.
    const float duration = BezierHelper::getPathLen(out1) / denySpeed;
    // The way back is the other piece's outward path, which ends where this one began, and the
    // scales change over with it.
    AxisWhirl2::presentation(t1, out1, duration, FrontScale, out2, duration, BackScale);
    AxisWhirl2::presentation(t2, out2, duration, BackScale, out1, duration, FrontScale);
}

int SwapPresentation::orien(const Entity& e1, const Entity& e2) {
    const Engine::Vec3 p1 = e1.presentation.root->position(), p2 = e2.presentation.root->position();
    // Height is compared first, with a tolerance for rounding; views at (0, 5) and (78, 5) give 1.
    if (std::abs(p1.y - p2.y) < SameRowTolerance) return p1.x < p2.x ? 1 : 2;
    return p1.y > p2.y ? 3 : 4;
}

} // namespace GameMt
