/*
 * Turns the pair of the last player swap into its combined effect, as a step of the round.
 * update() takes the pair and its type from SwapMemory, and route() picks the handler. The
 * handlers mostly leave the firing to later steps: they queue bombs in MgrBomb and flyers in
 * MgrGun, or plan blasts in BombOrderCalc, and this must happen before the step is reported over.
 * Each path ends in complete(), whether at once, after a staging delay or as the callback of a
 * rainbow combination.
 */
#include "GameMt/rules/special/SysSwapSpecial.h"

#include "Engine/core/Log.h"
#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/special/BombOrder.h"
#include "GameMt/rules/special/SysRainbow.h"
#include "GameMt/rules/swap/Swap.h"
#include "GameMt/view/BoardViews.h"
#include "GameMt/view/SwapSpecialViews.h"

namespace GameMt {

Engine::Action SysSwapSpecial::onComplete;

namespace {

/// The third flyer of two flyers, which the alias table maps to the flyer kind.
constexpr const char* thirdFlyerKind = "Gun_0";
constexpr const char* areaAreaShape = "Rect7x7_1";

void complete() {
    // The round binds the hook anew when its next round starts from inside it.
    if (const Engine::Action done = SysSwapSpecial::onComplete) done();
}

/// Off the board and back to the pool.
void leave(Entity& entity) {
    // Unbinding comes first so that no cell still points at a piece the pool may hand out again.
    EntityCellRelation::unbind(entity);
    EntityCache::ins().put(entity);
}

/// The one of the two with the skill, the second first.
std::pair<Entity*, Entity*> bySkill(Entity& e1, Entity& e2, SkillType skill) {
    // When neither piece has the skill, the first is returned unchecked, so callers rely on the
    // swap type having been judged from this very pair.
    if (e2.skill.type == skill) return {&e2, &e1};
    return {&e1, &e2};
}

bool sameRow(const Entity& e1, const Entity& e2) { return e1.cell && e2.cell && e1.cell->coord.y == e2.cell->coord.y; }

void sound(SwapSpecialSound which) {
    if (SwapSpecialViews::ins().sound) SwapSpecialViews::ins().sound(which);
}

/// An area blast and three parallel line blasts at the second piece's cell once the whirl is over; `across` steps
/// from the middle line to its two neighbours.
void areaLine(Entity& e1, Entity& e2, SkillType line, Coord across) {
    SysSwapSpecial::whirl(e1, e2);
    Engine::after(MapNode::ins().root, SysSwapSpecial::bombAreaSeconds, [&e1, &e2, line, across] {
        // Nothing moves the pieces while the round waits, but the cell is read now, as the blasts are planned now.
        Cell* centre = e2.cell;
        leave(e1);
        leave(e2);
        if (centre) {
            // With the centre at (3, 4) and `across` {0, 1}, the lines go through (3, 4), (3, 5)
            // and (3, 3). A side cell off the board gives null and its line is dropped.
            BombOrderCalc& calc = BombOrderCalc::ins();
            calc.add(*centre, SkillType::BombArea);
            calc.add(*centre, line);
            for (const Coord side : {centre->coord + across, centre->coord - across})
                if (Cell* cell = MapHelper::getCell(side)) calc.add(*cell, line);
        }
        // The staging time has already passed in this callback, so the step ends at once, after
        // the blasts are planned.
        SysSwapSpecial::delayComplete(0);
    });
}

} // namespace

void SysSwapSpecial::init() {
    EliminateFlow::Systems::ins().swapSpecial = [](const Engine::Action& done) {
        onComplete = done;
        update();
    };
}

void SysSwapSpecial::update() {
    const std::vector<Entity*>& pieces = SwapMemory::ins().data;
    // An empty pair is what tells that no swap came before this round. The stored type cannot,
    // because it is kept until the next swap.
    if (pieces.size() < 2 || !pieces[0] || !pieces[1]) {
        complete();
        return;
    }
    if (BoardViews::ins().hintStop) BoardViews::ins().hintStop();
    route(SwapMemory::ins().type, *pieces[0], *pieces[1]);
}

void SysSwapSpecial::route(SwapType type, Entity& e1, Entity& e2) {
    switch (type) {
    case SwapType::Rainbow_Base: {
        auto [rainbow, other] = bySkill(e1, e2, SkillType::Rainbow);
        // The partner must be set before the rainbow is set off: SysRainbow::update() takes the
        // colour from it, and without it would treat the rainbow as one that was not swapped.
        rainbow->skill.swapEntity = other;
        ActivateCombine::exe(rainbow);
        complete();
        return;
    }
    case SwapType::Rainbow_Raibow: Rainbow_Rainbow(e1, e2); return;
    case SwapType::Rainbow_BombH:
    case SwapType::Rainbow_BombV: Rainbow_BombH_BombV(e1, e2, false); return;
    case SwapType::Rainbow_BombArea: Rainbow_BombH_BombV(e1, e2, true); return;
    case SwapType::Rainbow_Gun: Rainbow_Gun(e1, e2); return;
    case SwapType::Gun_Gun: Gun_Gun(e1, e2); return;
    case SwapType::Gun_BombArea:
    case SwapType::Gun_BombH:
    case SwapType::Gun_BombV: Gun_Bomb(e1, e2); return;
    case SwapType::BombArea_BombArea: BombArea_BombArea(e1, e2); return;
    case SwapType::BombArea_BombH: BombArea_BombH(e1, e2); return;
    case SwapType::BombArea_BombV: BombArea_BombV(e1, e2); return;
    case SwapType::BombH_BombV:
    case SwapType::BombH_BombH:
    case SwapType::BombV_BombV: BombH_BombV(e1, e2); return;
    case SwapType::BombV_Base:
    case SwapType::BombH_Base:
    case SwapType::BombArea_Base: {
        const SkillType skill = type == SwapType::BombV_Base   ? SkillType::BombV
                                : type == SwapType::BombH_Base ? SkillType::BombH
                                                               : SkillType::BombArea;
        // Only the bomb is queued, whichever side of the swap it is on; the plain piece is left
        // where it now stands.
        MgrBomb::ins().add(*bySkill(e1, e2, skill).first);
        complete();
        return;
    }
    case SwapType::Gun_Base:
        MgrGun::ins().add(*bySkill(e1, e2, SkillType::Flyer).first);
        complete();
        return;
    case SwapType::None: break;
    }
    // Only `None` gets here, as the other cases return. The pair has no joint effect, so each
    // piece is set off on its own.
    ActivateCombine::exe(&e1);
    ActivateCombine::exe(&e2);
    complete();
}

void SysSwapSpecial::Rainbow_Rainbow(Entity& e1, Entity& e2) { RainbowCtrl::rainbow_rainbow(e1, e2, complete); }

void SysSwapSpecial::Rainbow_BombH_BombV(Entity& e1, Entity& e2, bool) {
    auto [rainbow, other] = bySkill(e1, e2, SkillType::Rainbow);
    RainbowCtrl::exe(*rainbow, *other, complete);
}

void SysSwapSpecial::Rainbow_Gun(Entity& e1, Entity& e2) { Rainbow_BombH_BombV(e1, e2, false); }

void SysSwapSpecial::Gun_Gun(Entity& e1, Entity& e2) {
    // Each keeps its cell link, to take off from it.
    for (Entity* gun : {&e1, &e2}) {
        // Only the cell's side of the link is cleared, and only if it still points at this flyer,
        // so another piece there is not wiped out.
        if (gun->cell && gun->cell->entity == gun) gun->cell->entity = nullptr;
        MgrGun::ins().add(*gun);
    }
    // The third flyer is bound to no cell; the view is given the pair to stage it with. If the
    // pool has none, the two fly alone.
    if (Entity* third = EntityCache::ins().get(thirdFlyerKind)) {
        MgrGun::ins().add(*third);
        if (SwapSpecialViews::ins().thirdFlyer) SwapSpecialViews::ins().thirdFlyer(*third, e1, e2);
    }
    delayComplete(gunGunSeconds);
}

void SysSwapSpecial::Gun_Bomb(Entity& e1, Entity& e2) {
    Entity* gun = &e2;
    Entity* bomb = &e1;
    // Say the flyer e1 is in cell A and the bomb e2 in cell B: the flyer ends in B and the bomb in
    // A. Both are unbound before either is bound, so no cell has to hold two pieces. A flyer that
    // came as e2 is already in the right cell.
    if (e1.skill.type == SkillType::Flyer) {
        // The flyer takes off from the cell the player swiped towards.
        std::swap(gun, bomb);
        Cell* first = e1.cell;
        Cell* second = e2.cell;
        EntityCellRelation::unbind(e1);
        EntityCellRelation::unbind(e2);
        if (second) EntityCellRelation::bind(*gun, *second);
        if (first) EntityCellRelation::bind(*bomb, *first);
    }
    // The bomb leaves the board but is not returned to the pool, since the flyer still refers to
    // it.
    gun->skill.carried = bomb;
    EntityCellRelation::unbind(*bomb);
    MgrGun::ins().add(*gun);
    delayComplete(0);
}

void SysSwapSpecial::BombArea_BombArea(Entity& e1, Entity& e2) {
    Cell* cell = e2.cell;
    // The blast is planned now but waits for the later bomb step, which the delay at the end holds
    // back by 1.0 s.
    if (cell) BombOrderCalc::ins().add(*cell, areaAreaShape);
    leave(e1);
    // Unlike e1, this piece is not pooled yet, because the grow view still shows it during the
    // staging.
    EntityCellRelation::unbind(e2);
    SwapSpecialViews& views = SwapSpecialViews::ins();
    if (views.areaAreaGrow) views.areaAreaGrow(e2);
    Engine::after(MapNode::ins().root, bombAreaSeconds, [&e2, cell] {
        EntityCache::ins().put(e2);
        if (cell && SwapSpecialViews::ins().bombBomb) SwapSpecialViews::ins().bombBomb(e2, *cell);
    });
    sound(SwapSpecialSound::BombAreaBombArea);
    delayComplete(bombAreaSeconds);
}

void SysSwapSpecial::BombArea_BombH(Entity& e1, Entity& e2) {
    sound(SwapSpecialSound::BombAreaBombH);
    areaLine(e1, e2, SkillType::BombH, {0, 1});
}

void SysSwapSpecial::BombArea_BombV(Entity& e1, Entity& e2) {
    sound(SwapSpecialSound::BombAreaBombV);
    // The step {1, 0} changes x, so the side lines run through the neighbouring columns.
    areaLine(e1, e2, SkillType::BombV, {1, 0});
}

void SysSwapSpecial::BombH_BombV(Entity& e1, Entity& e2) {
    Cell* cell = e2.cell;
    leave(e1);
    leave(e2);
    // One cross is planned for any two line bombs, even when both have the same direction.
    if (cell) BombOrderCalc::ins().add(*cell, SkillType::BombCross);
    complete();
}

// Needs e2 still bound to its cell, so it has to run before the pair leaves the board.
void SysSwapSpecial::whirl(Entity& e1, Entity& e2) {
    if (SwapSpecialViews::ins().whirl && e2.cell) SwapSpecialViews::ins().whirl(e1, e2, *e2.cell, sameRow(e1, e2));
}

void SysSwapSpecial::delayComplete(float seconds) {
    Engine::Log::info("SysSwapSpecial::delayComplete");
    // With no delay the round may run on inside this call, so whatever a handler queues or plans
    // must be in place before it.
    if (seconds <= 0) {
        complete();
        return;
    }
    Engine::after(MapNode::ins().root, seconds, complete);
}

} // namespace GameMt
