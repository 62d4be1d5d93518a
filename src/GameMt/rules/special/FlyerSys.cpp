/*
 * Runs the flyer step from the queued flyers to the round's callback. `update` takes the queue,
 * builds the target tables and starts the flyers one by one; `attack` hits around the take-off
 * cell, picks a target and hands the landing to the view as a callback. `counter` holds the step
 * open: each flyer adds one when it joins and gives it back through `checkComplete` when it lands
 * or finds no target. `hasBomb` tells the round afterwards whether bombs have to fire again.
 */
#include "GameMt/rules/special/FlyerSys.h"

#include <algorithm>

#include "Engine/tween/Tween.h"
#include "GameMt/rules/attack/Attack.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/fall/EntityPush.h"
#include "GameMt/rules/special/GunTargetAllot.h"
#include "GameMt/view/FlyerViews.h"
#include "GameMt/view/HitViews.h"

namespace GameMt {

Engine::Action FlyerSys::onComplete;
bool FlyerSys::hasBomb = false;
int FlyerSys::counter = 0;
std::vector<Entity*> FlyerSys::guns;

namespace {

/// Between two take-offs of one step, and before a chain take-off.
constexpr float takeoffIntervalSeconds = 0.1f;

// Tells flyers that belong to the running step from those still to be set off; a null entity is
// not one.
bool isGun(const Entity* entity) { return entity && std::ranges::find(FlyerSys::guns, entity) != FlyerSys::guns.end(); }

/// Spent: it dies where it is, and stays out of the pool.
void spend(Entity& gun) {
    gun.life.hp = 0;
    if (HitViews::ins().underattack) HitViews::ins().underattack({&gun}, {});
}

void hitSound() {
    if (FlyerViews::ins().gunHit) FlyerViews::ins().gunHit();
}

void land(Entity& gun, Cell& cell) {
    spend(gun);
    if (Entity* carried = gun.skill.carried) {
        // Its blast was queued at take-off; only its view rode along.
        gun.skill.carried = nullptr;
        EntityCache::ins().put(*carried);
    }
    // The extra hit point is given before the attack, so the waiting flyer still has its own left
    // for its take-off.
    if (isGun(cell.entity)) {
        // A flyer of this step waiting on the cell absorbs the hit.
        ++cell.entity->life.hp;
        Attack::exe(&cell);
    } else if (ActivateCombine::exe(cell)) {
        FlyerSys::hasBomb = true;
    } else {
        Attack::exe(&cell);
    }
    hitSound();
    FlyerSys::checkComplete();
}

} // namespace

void FlyerSys::init() {
    EliminateFlow::Systems& systems = EliminateFlow::Systems::ins();
    systems.flyer = [](const Engine::Action& done) {
        onComplete = done;
        update();
    };
    systems.flyerHasBomb = [] { return hasBomb; };
}

void FlyerSys::update() {
    hasBomb = false;
    // Set off pieces join the queue while the step runs; this step takes those queued now.
    const std::vector<Entity*> queued = std::move(MgrGun::ins().data);
    MgrGun::ins().data.clear();
    if (queued.empty()) {
        // The callback is copied before the call, since it may start a new step that assigns
        // `onComplete` while it runs.
        if (const Engine::Action done = onComplete) done();
        return;
    }
    GunTargetAllot::init();
    // The full number is set before the first take-off, so an early landing cannot end the step
    // while others wait. Three flyers start 0.1 seconds apart with the counter at 3.
    counter = static_cast<int>(queued.size());
    Engine::Sequence seq = Engine::sequence(MapNode::ins().root);
    for (Entity* gun : queued) {
        guns.push_back(gun);
        seq = seq.call([gun] { attack(*gun); }).wait(takeoffIntervalSeconds);
    }
}

void FlyerSys::attack(Entity& gun) {
    // Remembered first, because the flyer loses its cell below while the hits and a carried bomb
    // still need it.
    Cell* takeoff = gun.cell;
    EntityCellRelation::unbind(gun);
    // A flyer of a two-flyer swap was lifted off its cell before the step and kept only the link.
    gun.cell = nullptr;
    attackCell(takeoff);
    // The target is chosen after the take-off hits, so a piece they have killed is passed over.
    Entity* target = GunTargetAllot::exe();
    if (!target || !target->cell) {
        if (takeoff) handleBomb(gun, *takeoff);
        spend(gun);
        checkComplete();
        hitSound();
        return;
    }
    // The landing cell is fixed now; on arrival the hit goes to this cell, whatever stands there
    // by then.
    Cell& landing = *target->cell;
    handleBomb(gun, landing);
    const Engine::Action arrived = [&gun, &landing] { land(gun, landing); };
    if (FlyerViews::ins().move)
        FlyerViews::ins().move(gun, *target, arrived);
    else
        arrived();
}

void FlyerSys::attackCell(Cell* cell) {
    if (!cell) return;
    FlyerViews& views = FlyerViews::ins();
    Attack::exe(cell);
    if (views.floorLight) views.floorLight(*cell);
    const auto around = CoordExpand::exe4(cell->coord);
    for (int i = 0; i < static_cast<int>(around.size()); ++i) {
        Cell* neighbour = MapHelper::getCell(around[i]);
        if (!neighbour) continue;
        if (views.floorLight && neighbour->presentation.root) views.floorLight(*neighbour);
        if (views.takeoff) views.takeoff(*neighbour, i);
        EntityPush::exe4(*neighbour);
        const std::vector<Entity*>& stack = CellEntityHelper::getAllEntitis(*neighbour);
        Entity* top = stack.empty() ? nullptr : stack.front();
        if (top && top->skill.type == SkillType::Flyer) {
            // A flyer already in the step is neither hit nor queued twice; it takes off in its own
            // turn.
            if (isGun(top)) continue;
            guns.push_back(top);
            if (views.activate) views.activate(*top);
            // Counted before its delayed take-off, while the flyer that set it off is still
            // counted too. From 1 the counter goes to 2, and the first landing leaves 1, so the
            // step waits for the chained one.
            ++counter;
            Engine::after(MapNode::ins().root, takeoffIntervalSeconds, [top] { attack(*top); });
        } else if (ActivateCombine::exe(*neighbour)) {
            hasBomb = true;
        } else {
            Attack::exe(neighbour);
        }
    }
}

void FlyerSys::handleBomb(Entity& gun, Cell& cell) {
    Entity* carried = gun.skill.carried;
    if (!carried) return;
    hasBomb = true;
    switch (carried->skill.type) {
    case SkillType::BombH:
    case SkillType::BombV:
    case SkillType::BombArea:
        // The bomb step plans a blast from the bomb's own `cell`, so the carried bomb is placed
        // before it is queued.
        carried->cell = &cell;
        MgrBomb::ins().add(*carried);
        break;
    default: break;
    }
    if (FlyerViews::ins().handleCarried) FlyerViews::ins().handleCarried(gun, *carried);
}

void FlyerSys::checkComplete() {
    if (--counter > 0) return;
    // The tables and the list are emptied before the callback, which may start the next step at
    // once.
    GunTargetAllot::reset();
    guns.clear();
    if (const Engine::Action done = onComplete) done();
}

} // namespace GameMt
