/*
 * Animates the board's floor and piece layers as a whole and flies collected pieces off them.
 * Shakes and hammer hits run the same tweens on both layers, so floor and pieces move together. A
 * collected piece is lifted to the effect layer and takes one of two flights, depending on whether
 * its kind is in the local player's pass target. Either flight ends in a callback that counts the
 * piece and returns it to the pool; without a view that callback runs at once.
 */
#include "GameMt/view/board/BoardReactions.h"

#include "Engine/ui/Canvas.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/flow/Flights.h"
#include "GameMt/rules/flow/Flow.h"
#include "GameMt/rules/goal/PassTargetCount.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/UiMain.h"
#include "GameMt/view/piece/EntityAnim.h"

namespace GameMt {

namespace {

/// The hammer's squash, in scale, and the seconds of each half.
constexpr float HitSquash = 0.05f;
constexpr float HitSquashSeconds = 0.08f;
constexpr float HitJoltSeconds = 0.03f;
/// The jolt's offsets from rest, in board units.
const Engine::Vec3 HitJolt[] = {{16, 15, 0}, {-20, 3, 0}, {-7, 6, 0}, {0, 0, 0}};

/// A collected piece swells to this, holds, then shrinks to its icon's size.
constexpr float FlySwell = 1.5f;
constexpr float FlySwellSeconds = 0.3f;
constexpr float FlyHoldSeconds = 0.4f;
/// How far above the top of the screen a piece that is no goal flies, in canvas units.
constexpr float OffScreenMargin = 20;

void shakeBoard(const std::string& pattern) {
    const Shake::Steps& steps = BoardShake::data().at(pattern);
    Shake::exe1(MapNode::ins().bg, steps);
    Shake::exe1(MapNode::ins().entityRoot, steps);
}

/// The end shared by both flights: the view hides and its piece goes back to the pool.
void putAway(Entity& e) {
    if (e.presentation.root) e.presentation.root->setActive(false);
    EntityCache::ins().put(e);
}

} // namespace

// The steps are absolute positions, not offsets from where the node stands. Without a node the
// sequence comes back with no steps added.
Engine::Sequence Shake::exe1(const Engine::NodeRef& node, const Steps& steps) {
    Engine::Sequence sequence = Engine::sequence(node);
    if (!node) return sequence;
    for (const auto& [position, seconds] : steps) sequence = sequence.then(Engine::moveTo(node, position, seconds));
    return sequence;
}

const std::map<std::string, Shake::Steps>& BoardShake::data() {
    static const std::map<std::string, Shake::Steps> patterns{
        {"1", {{{10, -10, 0}, 0.1f}, {{0, 0, 0}, 0.05f}}},
        {"2", {{{6, 10, 0}, 0.1f}, {{10, -7, 0}, 0.1f}, {{-5, -4, 0}, 0.05f}, {{5, 5, 0}, 0.05f}, {{0, 0, 0}, 0.05f}}},
        {"3",
         {{{10, 1, 0}, 0.05f},
          {{-9, -7, 0}, 0.1f},
          {{13, 5, 0}, 0.1f},
          {{2, -7, 0}, 0.05f},
          {{9, -1, 0}, 0.05f},
          {{5, 1, 0}, 0.05f},
          {{0, 0, 0}, 0.05f}}},
    };
    return patterns;
}

void BoardShake::exe1() { shakeBoard("1"); }
void BoardShake::exe2() { shakeBoard("2"); }
void BoardShake::exe3() { shakeBoard("3"); }

void BoardHit::exe() {
    exe(MapNode::ins().bg);
    exe(MapNode::ins().entityRoot);
}

// Unlike the shakes, the jolt is relative to where the node stands at the call. Squash and jolt
// are separate sequences that overlap: two halves of 0.08 s make 0.16 s, four offsets of 0.03 s
// make 0.12 s.
void BoardHit::exe(const Engine::NodeRef& node) {
    if (!node) return;
    const Engine::Vec3 scale = node->scale();
    const Engine::Vec3 rest = node->position();
    Engine::sequence(node)
        .then(Engine::scaleTo(node, {scale.x - HitSquash, scale.y - HitSquash, scale.z}, HitSquashSeconds))
        .then(Engine::scaleTo(node, scale, HitSquashSeconds));
    Engine::Sequence jolt = Engine::sequence(node);
    for (const Engine::Vec3& offset : HitJolt) jolt = jolt.then(Engine::moveTo(node, rest + offset, HitJoltSeconds));
}

void UiCollectFly::exe(Entity& e) {
    const Engine::NodeRef& view = e.presentation.root;
    if (view && MapNode::ins().effect2) {
        // Keeping the world placement lets the piece change parent without a visible jump.
        view->setParent(MapNode::ins().effect2, Engine::Keep::World);
        view->moveToFront();
    }
    EntityAnimPlay::collected(e);
    if (PlayerMgr::ins().local.passTarget.collection.contains(e.kindId))
        fly1(e);
    else
        fly2(e);
}

void UiCollectFly::fly1(Entity& e) {
    // Copied because the callback still needs the kind after the piece has gone back to the pool.
    const std::string kind = e.kindId;
    // The level is not judged lost while the piece that may win it is in the air.
    Flights::begin();
    const auto landed = [&e, kind] {
        // Ended before the judging, so that this piece's own flight is no longer open by then; the
        // count also comes first, so that the verdict includes this piece.
        Flights::end();
        if (e.presentation.root) e.presentation.root->setActive(false);
        PassTargetCount::exe(kind);
        Flow::ins().judgeIfComplete();
        EntityCache::ins().put(e);
        if (Ui::UiMain::ins().goal) Ui::UiMain::ins().goal->showCollectAnim(kind);
    };
    const Engine::NodeRef& view = e.presentation.root;
    if (!view) {
        landed();
        return;
    }
    Engine::Sequence flight = flyToTarget(view, kind);
    // Without its icon on the HUD the piece still counts, off the top of the screen.
    if (!flight.isRunning()) flight = fly(view, {0, Engine::Screen::canvasSize().y / 2 + OffScreenMargin, 0}, 1);
    flight.call(landed);
}

// Registers no flight and judges nothing, since this kind is not in the pass target. The view
// swells but does not shrink again on its way up.
void UiCollectFly::fly2(Entity& e) {
    const std::string kind = e.kindId;
    const Engine::NodeRef& view = e.presentation.root;
    const auto landed = [&e, kind] {
        putAway(e);
        PassTargetCount::exe(kind);
    };
    if (!view) {
        landed();
        return;
    }
    const Engine::NodeRef& board = MapNode::ins().root;
    Engine::sequence(board).then(Engine::scaleTo(view, FlySwell, FlySwellSeconds));
    const Engine::Vec3 top(0, Engine::Screen::canvasSize().y / 2 + OffScreenMargin, 0);
    Engine::sequence(board).then(Engine::moveWorldTo(view, top, flySeconds).ease(Engine::Ease::InSine)).call(landed);
}

Engine::Sequence UiCollectFly::flyToTarget(const Engine::NodeRef& node, const std::string& kindId) {
    const Ui::UiGoal* goal = Ui::UiMain::ins().goal;
    const Engine::NodeRef icon = goal ? goal->icon(kindId) : Engine::NodeRef();
    if (!icon) return {};
    // An icon 39 units wide gives a scale of 39 / 78 = 0.5.
    return fly(node, icon->worldPosition(), icon->size().x / cellSize);
}

// Scaling and moving run side by side: 0.3 s of swelling, 0.4 s of holding and 0.3 s of shrinking
// add up to the 1 s of `flySeconds`, so the piece reaches its final size as it arrives. Only the
// move is returned, so a callback chained to it runs on arrival.
Engine::Sequence UiCollectFly::fly(const Engine::NodeRef& node, Engine::Vec3 target, float scale) {
    const Engine::NodeRef& board = MapNode::ins().root;
    Engine::sequence(board)
        .then(Engine::scaleTo(node, FlySwell, FlySwellSeconds))
        .wait(FlyHoldSeconds)
        .then(Engine::scaleTo(node, scale, FlySwellSeconds));
    return Engine::sequence(board).then(Engine::moveWorldTo(node, target, flySeconds).ease(Engine::Ease::InSine));
}

} // namespace GameMt
