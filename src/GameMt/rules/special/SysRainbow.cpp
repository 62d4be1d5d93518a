/*
 * Fires the rainbows queued for a round step and plays the rainbow's swap combinations, with the
 * delays on timelines rooted at the map node. update() empties the queue, hands out colours while
 * they last and schedules Rainbow_Base; the shared `done` counts the rainbows down and ends the
 * step at zero. Swap combinations go through RainbowCtrl instead and report to their own callback.
 * Callbacks hold raw piece pointers across delays, so each struck piece is checked with onBoard
 * again before it is used, and a striking rainbow goes back to the pool only after its last
 * strike.
 */
#include "GameMt/rules/special/SysRainbow.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Engine/tween/Tween.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/attack/Attack.h"
#include "GameMt/rules/attack/Sputter.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/RainbowViews.h"

namespace GameMt {

Engine::Action SysRainbow::onComplete;

namespace {

/// Calls `ended` at once when the view does not show the exit.
void play(const std::function<void(Entity&, const Engine::Action&)>& view, Entity& rainbow, Engine::Action ended) {
    // A view that is set takes over the duty to call `ended`; the pool return, and sometimes the
    // step's countdown, hang on it. Without a view `ended` runs before play() returns, so the
    // caller must not rely on the piece afterwards.
    if (view)
        view(rainbow, ended);
    else
        ended();
}

void sparkle(Entity& rainbow, bool on) {
    if (RainbowViews::ins().sparkle) RainbowViews::ins().sparkle(rainbow, on);
}

void sound(RainbowSound sound) {
    if (RainbowViews::ins().sound) RainbowViews::ins().sound(sound);
}

void activateView(Entity& special) {
    if (HitViews::ins().activate) HitViews::ins().activate(special);
}

/// The rainbow leaves the board; what lay over or under it takes the hit.
void leave(Entity& rainbow) {
    // The cell is saved first because the hit comes after the unbinding. Unbinding has to come
    // first, or the hit would find the rainbow itself still in the cell.
    Cell* cell = rainbow.cell;
    EntityCellRelation::unbind(rainbow);
    if (cell) Attack::exe(cell);
}

// Both links must agree. A piece may keep its cell pointer after the cell has let go of it, as two
// swapped flyers do, so a non-null `cell` alone does not prove that it is still there.
bool onBoard(const Entity& piece) { return piece.cell && piece.cell->entity == &piece; }

/// Its shadow back, the rainbow returns to the pool.
void disappear(Entity& rainbow) {
    play(RainbowViews::ins().disappear, rainbow, [entity = &rainbow] { EntityCache::ins().put(*entity); });
}

bool uncoveredBase(const Cell& cell) {
    return cell.entity && cell.entity->skill.type == SkillType::Base && cell.entityLayers.empty();
}

} // namespace

void SysRainbow::init() {
    EliminateFlow::Systems::ins().rainbow = [](const Engine::Action& done) {
        onComplete = done;
        update();
    };
}

// Gets the count still left: with three rainbows it sees 2, 1 and 0, and only the 0 ends the step.
// The hook is copied before the call so that the function being run survives a rebinding of the
// hook from inside it.
void SysRainbow::checkComplete(int counter) {
    // The round binds the hook anew when it runs on.
    if (counter <= 0)
        if (const Engine::Action done = onComplete) done();
}

void SysRainbow::update() {
    // The strikes are scheduled from the queue, and the hits they deal may queue more.
    std::vector<Entity*> queue = std::exchange(MgrRainbow::ins().data, {});
    if (queue.empty()) {
        checkComplete(0);
        return;
    }
    // The count starts at the full queue size before anything is fired. A rainbow without targets
    // can finish inside the loop below, and a count built up along the way would reach zero while
    // others were still to come.
    auto outstanding = std::make_shared<int>(static_cast<int>(queue.size()));
    const Engine::Action done = [outstanding] { checkComplete(--*outstanding); };
    Engine::Sequence timeline = Engine::sequence(MapNode::ins().root);

    // Swapped rainbows first, from the last queued; their partner's colour is looked up when they fire.
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        Entity* rainbow = *it;
        const Entity* partner = rainbow->skill.swapEntity;
        if (!partner) continue;
        // The colour is copied now because the partner may have been hit and pooled by the time
        // the call runs. The pieces are looked up late, so a second swapped rainbow sees the board
        // as it is at its own turn.
        timeline.call([rainbow, colour = partner->kindId, done] {
            Rainbow_Base(*rainbow, RainbowTargetAllot::getBasesById(colour), done);
        });
        timeline.wait(fireIntervalSeconds);
        *it = nullptr;
    }
    std::erase(queue, nullptr);
    // Returning here does not end the step: the scheduled rainbows still hold `done` and count it
    // down.
    if (queue.empty()) return;

    // Reversing lets pop_back() hand the colours out in their stirred order. Each colour is taken
    // off as it is tried, so no two rainbows of this loop share one: with three rainbows and two
    // colours, the third leaves without striking.
    std::vector<std::string> colours = RainbowTargetAllot::getTargetIds();
    std::ranges::reverse(colours);
    for (Entity* rainbow : queue) {
        std::vector<Entity*> targets;
        while (targets.empty() && !colours.empty()) {
            targets = RainbowTargetAllot::getBasesById(colours.back());
            colours.pop_back();
        }
        if (!targets.empty()) {
            timeline.call([rainbow, targets, done] { Rainbow_Base(*rainbow, targets, done); });
            timeline.wait(fireIntervalSeconds);
            continue;
        }
        // No colour is left for this one: it leaves with nothing to strike.
        leave(*rainbow);
        play(RainbowViews::ins().vanish, *rainbow, [rainbow, done] {
            EntityCache::ins().put(*rainbow);
            done();
        });
    }
}

// `targets` is taken by value because it is stirred here. The parameter `onComplete` hides the
// step's hook of the same name: here it is the caller's callback for this one rainbow.
void SysRainbow::Rainbow_Base(Entity& rainbow, std::vector<Entity*> targets, const Engine::Action& onComplete) {
    leave(rainbow);
    const RainbowViews& views = RainbowViews::ins();
    if (views.rise) views.rise(rainbow);
    sparkle(rainbow, true);
    Shuffle::exe(targets);
    // One id is drawn for each rainbow and goes with all its splash hits, which marks them as one
    // batch.
    const int batch = IdGen::ins().get();
    // The callback must run here too, or the step's count would never reach zero. It does not wait
    // for the vanish view.
    if (targets.empty()) {
        sparkle(rainbow, false);
        play(views.vanish, rainbow, [entity = &rainbow] { EntityCache::ins().put(*entity); });
        if (const Engine::Action done = onComplete) done();
        return;
    }

    auto left = std::make_shared<size_t>(targets.size());
    Engine::Sequence timeline = Engine::sequence(MapNode::ins().root);
    for (size_t i = 0; i < targets.size(); ++i) {
        Entity* target = targets[i];
        // For the third target, i = 2, the beam starts at 0.16 s, the strike effect follows at
        // 0.46 s and the hit at 0.96 s.
        const float beamAt = beamIntervalSeconds * static_cast<float>(i);
        timeline.at(beamAt, [source = &rainbow, target] {
            if (onBoard(*target) && RainbowViews::ins().beam) RainbowViews::ins().beam(*source, *target);
        });
        timeline.at(beamAt + beamSeconds, [target] {
            if (onBoard(*target) && RainbowViews::ins().strike) RainbowViews::ins().strike(*target);
        });
        timeline.at(beamAt + beamSeconds + strikeSeconds, [source = &rainbow, target, batch, left, onComplete] {
            // The target may have gone since the beam. It is then skipped but still counted below,
            // so a lost target cannot hold up the step. The cell is taken before the hit, which
            // may remove the piece from it.
            if (onBoard(*target)) {
                Cell& cell = *target->cell;
                Attack::exe(&cell);
                Sputter::exe(cell, target, [batch](Cell& around) {
                    Attack::exe(&around, {AttackType::SputterRainbow, batch});
                });
            }
            if (--*left > 0) return;
            sparkle(*source, false);
            disappear(*source);
            if (const Engine::Action done = onComplete) done();
        });
    }
    sound(RainbowSound::Rainbow);
}

// The partner is set off before the colours are gathered. `target` must stay valid until the last
// beam lands, since replace() reads its kind and skill only then.
void RainbowCtrl::exe(Entity& rainbow, Entity& target, const Engine::Action& onComplete) {
    activateView(rainbow);
    leave(rainbow);
    if (RainbowViews::ins().rise) RainbowViews::ins().rise(rainbow);
    ActivateCombine::exe(&target);
    sparkle(rainbow, true);
    const std::vector<std::string> colours = RainbowTargetAllot::getTargetIds();
    if (colours.empty()) {
        sparkle(rainbow, false);
        complete(rainbow, onComplete);
        return;
    }
    std::vector<Entity*> pieces = RainbowTargetAllot::getBasesById(colours.front());
    Shuffle::exe(pieces);

    Engine::Sequence timeline = Engine::sequence(MapNode::ins().root);
    for (size_t i = 0; i < pieces.size(); ++i) {
        Entity* old = pieces[i];
        const float beamAt = SysRainbow::beamIntervalSeconds * static_cast<float>(i);
        timeline.at(beamAt, [source = &rainbow, old] {
            if (onBoard(*old) && RainbowViews::ins().beam) RainbowViews::ins().beam(*source, *old);
        });
        timeline.at(beamAt + SysRainbow::beamSeconds, [old, partner = &target] {
            if (!onBoard(*old)) return;
            if (RainbowViews::ins().strike) RainbowViews::ins().strike(*old);
            sound(RainbowSound::Replace);
            replace(*old, *partner);
        });
    }
    timeline.call([source = &rainbow, onComplete] {
        sparkle(*source, false);
        complete(*source, onComplete);
    });
    sound(RainbowSound::Rainbow);
}

// `old` must be on a cell, which the caller checks with onBoard just before. Nothing is unbound
// until the new special is in hand, so when the pool has none the plain piece simply stays.
void RainbowCtrl::replace(Entity& old, const Entity& target) {
    std::string kind = target.kindId;
    // For a line bomb the direction is drawn anew for each copy, so one partner can give both
    // BombH_0 and BombV_0 pieces.
    if (target.skill.type == SkillType::BombH || target.skill.type == SkillType::BombV)
        kind = RndLogic::ins().range(0, 2) == 1 ? "BombV_0" : "BombH_0";
    Entity* special = EntityCache::ins().get(kind);
    if (!special) return;
    Cell& cell = *old.cell;
    EntityCellRelation::unbind(old);
    EntityCache::ins().put(old);
    EntityCellRelation::bind(*special, cell);
    if (RainbowViews::ins().replaced) RainbowViews::ins().replaced(*special);
    Engine::after(MapNode::ins().root, activateDelaySeconds, [special] { ActivateCombine::exe(special); });
}

// The wait of 1.2 s must stay longer than activateDelaySeconds, 1.0 s: the last copy is then set
// off about 0.2 s before the round goes on.
void RainbowCtrl::complete(Entity& rainbow, const Engine::Action& onComplete) {
    disappear(rainbow);
    Engine::after(MapNode::ins().root, completeSeconds, [onComplete] {
        if (onComplete) onComplete();
    });
}

// Neither cell is hit here, unlike in leave(). The callback follows after a fixed time and waits
// for no view; it comes even when the second rainbow has no cell and thus no full-board bomb is
// made.
void RainbowCtrl::rainbow_rainbow(Entity& rainbow1, Entity& rainbow2, const Engine::Action& onComplete) {
    Cell* cell = rainbow2.cell;
    EntityCellRelation::unbind(rainbow1);
    EntityCellRelation::unbind(rainbow2);
    activateView(rainbow1);
    activateView(rainbow2);
    sound(RainbowSound::RainbowRainbow);
    play(RainbowViews::ins().vanish, rainbow1, [first = &rainbow1] { EntityCache::ins().put(*first); });
    sparkle(rainbow2, true);
    const Engine::Action back = [second = &rainbow2] {
        sparkle(*second, false);
        EntityCache::ins().put(*second);
    };
    if (RainbowViews::ins().fullBoard && cell)
        RainbowViews::ins().fullBoard(rainbow2, *cell, back);
    else
        back();
    // The bomb is queued directly and bound to the cell that the second rainbow has already left.
    if (Entity* full = cell ? EntityCache::ins().get("BombFull") : nullptr) {
        MgrBomb::ins().add(*full);
        EntityCellRelation::bind(*full, *cell);
    }
    Engine::after(MapNode::ins().root, rainbowRainbowSeconds, [onComplete] {
        if (onComplete) onComplete();
    });
}

std::vector<std::string> RainbowTargetAllot::getTargetIds() {
    std::vector<std::string> colours;
    MapTraversal::allCells([&](Cell& cell) {
        if (uncoveredBase(cell) && std::ranges::find(colours, cell.entity->kindId) == colours.end())
            colours.push_back(cell.entity->kindId);
    });
    Shuffle::exe(colours);
    return colours;
}

// The result is a snapshot of pointers: a piece in it can leave the board before its turn comes.
std::vector<Entity*> RainbowTargetAllot::getBasesById(const std::string& id) {
    std::vector<Entity*> pieces;
    MapTraversal::allCells([&](Cell& cell) {
        if (uncoveredBase(cell) && cell.entity->kindId == id) pieces.push_back(cell.entity);
    });
    return pieces;
}

} // namespace GameMt
