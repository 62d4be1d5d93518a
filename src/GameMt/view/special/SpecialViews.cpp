/*
 * Connects the hook objects that the rules call to the presentations that draw the special pieces.
 * `bind` fills the hooks and `clear` empties them and kills the sparkle loops still running. Some
 * hooks only start an animation and return at once; those that take an `ended` action call it when
 * the animation is over. Pieces raised by `lift` or by a rainbow's rise sit in the effect layer
 * until `backToBoard` returns them, and the endings do so before they report.
 */
#include "GameMt/view/special/SpecialViews.h"

#include <unordered_map>

#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/view/BombViews.h"
#include "GameMt/view/Effect.h"
#include "GameMt/view/FlyerViews.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/ImageCache.h"
#include "GameMt/view/RainbowViews.h"
#include "GameMt/view/Sound.h"
#include "GameMt/view/SwapSpecialViews.h"
#include "GameMt/view/piece/EntityAnim.h"
#include "GameMt/view/special/AxisWhirl.h"
#include "GameMt/view/special/BombPresentation.h"
#include "GameMt/view/special/CombinePresentation.h"
#include "GameMt/view/special/GunPresentation.h"
#include "GameMt/view/special/RainbowPresentation.h"

namespace GameMt::SpecialViews {

namespace {

constexpr const char* shadowPath = "General/EntityShadow";
constexpr Engine::Color shadowColor{1, 1, 1, 0.5f};

/// The sparkle loop of each working rainbow, until the rules stop it.
std::unordered_map<const Entity*, Engine::Tween> sparkles;

Engine::Vec3 positionOf(const Entity& e) { return e.presentation.root->position(); }

/// The view goes back among the pieces with its own shadow, as the pool expects it.
void backToBoard(const Entity& e) {
    const Engine::NodeRef view = e.presentation.root;
    view->setParent(MapNode::ins().entityLayer0, Engine::Keep::World);
    // The endings leave the view at 0.2 or 0.1 of its size, so it is reset here. This comes after
    // the change of parent, so the final scale is 1 whatever that change made of it.
    view->setScale(1);
    if (const Engine::NodeRef own = view->tryFind("Shadow")) own->setActive(true);
}

/// A piece lifted over the board on a growing shadow, as two rainbows or two area bombs are.
struct Lift {
    Engine::Vec3 shadowOffset;
    // The shadow's final scale. The callers grow the view to the same value in a sequence of their
    // own.
    float scale;
    float growSeconds;
    // Counted from the end of the growth; after it the shadow goes back to the image cache.
    float holdSeconds;
};

// Raises the view and runs the shadow's whole life, but neither scales the view nor brings it
// back: the caller does both. The shadow stays where it was placed and does not follow the piece.
// It enters the layer first, so that the view, moved to the front last, covers it.
void lift(const Entity& e, const Lift& how) {
    const Engine::NodeRef view = e.presentation.root;
    if (const Engine::Ref<Engine::Image> shadow = ImageCache::ins().get(shadowPath)) {
        shadow->color = shadowColor;
        shadow->node()->setParent(MapNode::ins().effect);
        shadow->node()->setPosition(positionOf(e) + how.shadowOffset);
        Engine::sequence(MapNode::ins().root)
            .then(Engine::scaleTo(shadow->node(), how.scale, how.growSeconds))
            .wait(how.holdSeconds)
            .call([shadow] { ImageCache::ins().put(shadow, shadowPath); });
    }
    view->setParent(MapNode::ins().effect, Engine::Keep::World);
    view->moveToFront();
}

// The shadow lasts 0.3 + 0.5 = 0.8 seconds, which is when the bomb, growing and holding for the
// same times, begins to shrink.
constexpr Lift areaAreaLift{{5, -40, 0}, 3, 0.3f, 0.5f};
constexpr float areaAreaShrinkSeconds = 0.2f;
constexpr Lift rainbowRainbowLift{{20, -70, 0}, 3, 0.3f, 0.5f};
// The rainbow grows slower than its shadow but holds for less time: 0.5 + 0.3 equals the shadow's
// 0.3 + 0.5, so the shadow leaves at 0.8 seconds, just as the burst starts.
constexpr float fullGrowSeconds = 0.5f, fullHoldSeconds = 0.3f;
constexpr float fullBurstScale = 4, fullBurstSeconds = 0.1f;
constexpr float fullShrinkScale = 0.2f, fullShrinkSeconds = 0.2f;
/// A special struck into being by a rainbow pops from small to large and settles.
constexpr float replaceStartScale = 0.2f, replacePopScale = 1.5f, replacePopSeconds = 0.3f, replaceSettleSeconds = 0.2f;
/// The new flyer of two swapped flyers.
constexpr float thirdStartScale = 0.5f, thirdPopScale = 1.3f, thirdPopSeconds = 0.3f, thirdSettleSeconds = 0.2f;
constexpr float whirlSpeed = 400;
constexpr float rayIdleSeconds = 0.4f;

void bindBombs() {
    BombViews& views = BombViews::ins();
    views.floorLight = BombPresentation::floorLight;
    views.blast = BombPresentation::exe;
}

void bindRainbows() {
    RainbowViews& views = RainbowViews::ins();
    views.rise = RainbowPresentationCtrl::playExe;
    // An earlier loop is killed before a new one is stored, so a rainbow has one loop at most,
    // even when switched on twice. The loop is endless and this map holds the handle that stops
    // it. Switching off a rainbow that has none does nothing.
    views.sparkle = [](Entity& rainbow, bool on) {
        if (auto found = sparkles.find(&rainbow); found != sparkles.end()) {
            found->second.kill();
            sparkles.erase(found);
        }
        if (on) sparkles[&rainbow] = RainbowPresentationCtrl::playExe2(rainbow);
    };
    views.beam = [](Entity& rainbow, Entity& target) {
        RainbowPresentationCtrl::playEffect1(positionOf(rainbow), positionOf(target));
    };
    // The flash stays at the spot while the wobble runs on the piece itself and goes on until the
    // piece's tweens are killed. The hit sound comes from `playEffect3`.
    views.strike = [](Entity& target) {
        RainbowPresentationCtrl::playEffect2(positionOf(target));
        RainbowPresentationCtrl::playEffect3(target);
    };
    // The view is restored before `ended` runs, so that action may already give the piece away.
    // The rainbow is held by reference and must outlive the 0.2 second shrink.
    views.disappear = [](Entity& rainbow, const Engine::Action& ended) {
        RainbowPresentationCtrl::playDisappear(rainbow).onComplete([&rainbow, ended] {
            backToBoard(rainbow);
            if (ended) ended();
        });
    };
    // For a rainbow that stayed on the board, so the restore mainly undoes the shrinking. Here the
    // piece must live for the full 0.5 seconds.
    views.vanish = [](Entity& rainbow, const Engine::Action& ended) {
        RainbowPresentationCtrl::playDisappear2(rainbow).onComplete([&rainbow, ended] {
            backToBoard(rainbow);
            if (ended) ended();
        });
    };
    views.replaced = [](Entity& special) {
        const Engine::NodeRef view = special.presentation.root;
        // A special with no view or no cell has nowhere to be shown and is passed over.
        if (!view || !special.cell) return;
        view->setActive(true);
        // Position and scale are both set afresh after the change of parent, so nothing of the old
        // placing carries over. The pop then runs from 0.2 to 1.5 and settles at 1 after half a
        // second.
        view->setParent(MapNode::ins().entityLayer0);
        view->setPosition(Engine::Vec2(special.cell->presentation.localPos));
        view->setScale(replaceStartScale);
        Engine::sequence(MapNode::ins().root)
            .then(Engine::scaleTo(view, replacePopScale, replacePopSeconds))
            .then(Engine::scaleTo(view, 1, replaceSettleSeconds));
    };
    // The full run is 0.5 growing, 0.3 holding, 0.1 bursting and 0.2 shrinking, so `ended` comes
    // after 1.1 seconds. The rainbow must live that long; the cell need not, since its position is
    // copied at the start.
    views.fullBoard = [](Entity& rainbow, Cell& cell, const Engine::Action& ended) {
        const Engine::NodeRef view = rainbow.presentation.root;
        lift(rainbow, rainbowRainbowLift);
        const Engine::Vec3 at = cell.presentation.localPos;
        Engine::sequence(MapNode::ins().root)
            .then(Engine::scaleTo(view, rainbowRainbowLift.scale, fullGrowSeconds))
            .wait(fullHoldSeconds)
            .then(Engine::scaleTo(view, fullBurstScale, fullBurstSeconds))
            .call([at] {
                if (const EffectRef effect = EffectEmitter::emit("Game/Effect/Combine/RainbowFull", true)) {
                    // Sent behind its siblings so that the rainbow, still shrinking in the same
                    // moment, is not covered.
                    effect->root->moveToBack();
                    effect->root->setPosition(at);
                }
            })
            .then(Engine::scaleTo(view, fullShrinkScale, fullShrinkSeconds))
            .call([&rainbow, ended] {
                backToBoard(rainbow);
                if (ended) ended();
            });
    };
    views.sound = [](RainbowSound sound) {
        switch (sound) {
        case RainbowSound::Rainbow: Sound::ins().rainbow(); break;
        case RainbowSound::Replace: Sound::ins().rainbowReplace(); break;
        case RainbowSound::RainbowRainbow: Sound::ins().rainbowAndRainbow1(); break;
        }
    };
}

void bindSwaps() {
    SwapSpecialViews& views = SwapSpecialViews::ins();
    // The new flyer appears midway between the swapped two: with them at x 0 and 100 it stands at
    // 50. It takes the first one's parent so that it shares their layer. Only its own view is
    // checked; the other two must have theirs.
    views.thirdFlyer = [](Entity& flyer, Entity& first, Entity& second) {
        const Engine::NodeRef view = flyer.presentation.root;
        if (!view) return;
        view->setActive(true);
        view->setParent(first.presentation.root->parent());
        view->setPosition((positionOf(first) + positionOf(second)) * 0.5f);
        view->setScale(thirdStartScale);
        Engine::sequence(view)
            .then(Engine::scaleTo(view, thirdPopScale, thirdPopSeconds))
            .then(Engine::scaleTo(view, 1, thirdSettleSeconds));
    };
    // Takes one second in all and reports no end, so the caller has to time what follows. The bomb
    // is left in the effect layer, from which `bombBomb` brings it back.
    views.areaAreaGrow = [](Entity& bomb) {
        lift(bomb, areaAreaLift);
        const Engine::NodeRef view = bomb.presentation.root;
        Engine::sequence(view)
            .then(Engine::scaleTo(view, areaAreaLift.scale, areaAreaLift.growSeconds))
            .wait(areaAreaLift.holdSeconds)
            .then(Engine::scaleTo(view, 1, areaAreaShrinkSeconds));
    };
    views.bombBomb = [](Entity& bomb, Cell& cell) {
        // Undoes the lift before the blast, so the bomb is at normal size among the pieces when
        // the blast starts.
        backToBoard(bomb);
        BombPresentation::bombBomb(cell);
    };
    views.whirl = [](Entity& first, Entity& second, Cell& centre, bool horizontal) {
        const Engine::Vec3 at = centre.presentation.localPos;
        if (const EffectRef light = EffectEmitter::emit("Game/Effect/Combine/Light", true)) {
            light->root->setParent(MapNode::ins().entityLayer0);
            // Lies beneath the pieces that whirl over it.
            light->root->moveToBack();
            light->root->setPosition(at);
            light->root->setAngle(horizontal ? 0 : 90);
        }
        Engine::sequence(MapNode::ins().root)
            .call([at] {
                if (const EffectRef ray = EffectEmitter::emit("Game/Effect/Combine/RayCloseUp", true))
                    ray->root->setPosition(at);
            })
            .wait(rayIdleSeconds);
        first.presentation.root->moveToFront();
        // Coming second, this puts the second piece above the first where they cross.
        second.presentation.root->moveToFront();
        AxisWhirl::Param param;
        param.center = at;
        param.speed = whirlSpeed;
        param.isHorizonal = horizontal;
        AxisWhirl::exe(first.presentation.root, second.presentation.root, param);
    };
    views.sound = [](SwapSpecialSound sound) {
        switch (sound) {
        case SwapSpecialSound::BombAreaBombArea: Sound::ins().bombRect_bombRect(); break;
        case SwapSpecialSound::BombAreaBombH: Sound::ins().bombRect_bombH(); break;
        case SwapSpecialSound::BombAreaBombV: Sound::ins().bombRect_bombV(); break;
        }
    };
}

void bindFlyers() {
    FlyerViews& views = FlyerViews::ins();
    views.floorLight = [](Cell& cell) {
        if (const Engine::NodeRef light = GunPresentation::floorLight()) light->setPosition(cell.presentation.localPos);
    };
    views.takeoff = [](Cell& cell, int i) {
        // Struck around the flyer's cell all at once: the guard lets one lift-off through.
        Sound::ins().gun();
        // A cell without a view gets no gust, though its sound has been asked for by then.
        if (cell.presentation.root) GunPresentation::takeoff(cell, i);
    };
    // The target's position is read once at launch, so the flight does not follow a piece that
    // moves afterwards.
    views.move = [](Entity& flyer, Entity& target, const Engine::Action& arrived) {
        GunPresentation::move(flyer, positionOf(target), arrived);
    };
    views.activate = EntityAnimPlay::activate;
    // The carried piece is not passed on; the presentation works from the flyer alone.
    views.handleCarried = [](Entity& flyer, Entity&) { GunPresentation::handleCarried1(flyer); };
    views.gunHit = [] { Sound::ins().gunHit(); };
}

} // namespace

void bind() {
    bindBombs();
    bindRainbows();
    bindSwaps();
    bindFlyers();
    // The one hook of `HitViews` set here; `clear` likewise empties it alone and leaves the rest
    // of that object as it is.
    HitViews::ins().combine = [](const std::vector<Entity*>& pieces, Entity& special, Engine::Vec2 to) {
        CombinePresentation::exe(pieces, special, Engine::Vec3(to, 0));
        Sound::ins().combine();
    };
}

void clear() {
    BombViews::ins() = {};
    RainbowViews::ins() = {};
    SwapSpecialViews::ins() = {};
    FlyerViews::ins() = {};
    HitViews::ins().combine = nullptr;
    // The loops would otherwise run on past the level. The map is emptied too, because its keys
    // are addresses of this level's pieces and a later piece could be given the same address.
    for (auto& [rainbow, loop] : sparkles) loop.kill();
    sparkles.clear();
}

} // namespace GameMt::SpecialViews
