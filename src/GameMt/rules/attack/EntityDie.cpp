/*
 * Settles a death in a fixed order: locks, score and praise, the goal, pads, then the cells. Steps
 * that read the entity's cell come before the unbinding. A lone piece ends in the pool, whereas a
 * coalition member stays bound, and the last one to die brings down the leader.
 */
#include "GameMt/rules/attack/EntityDie.h"

#include <algorithm>

#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/LockLower.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/config/Gameplay.h"
#include "GameMt/rules/goal/PassTargetCount.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/HitViews.h"
#include "GameMt/view/UiMain.h"

namespace GameMt {

namespace {

constexpr const char* padSpreaderKind = "FourCell_004";
constexpr const char* padShape = "Rect4x4";
constexpr const char* padKind = "Pad_002";
constexpr const char* padGoal = "Pad_001";
/// Pieces this sturdy are obstacles that no pad goes under.
constexpr int padMaxHpOfPiece = 20;

// Anything already in the lower layers keeps a pad out, so pads never pile up in a cell.
bool takesPad(const Cell& cell) {
    if (!cell.entityLayersNegative.empty()) return false;
    const Entity* piece = cell.entity;
    return !piece || (piece->skill.type != SkillType::Block && piece->life.hpMax <= padMaxHpOfPiece);
}

} // namespace

void EntityDie::exe(Entity& entity) {
    if (entity.cell) LockLower::update(*entity.cell);
    StarRating::ins().add();
    if (HitViews::ins().starMeter) HitViews::ins().starMeter();
    if (MoveHooks::ins().praise) MoveHooks::ins().praise(1);
    PassTargetCount::exe(entity.kindId);
    genPad(entity);
    expandedCells(entity);
    coalition(entity);
    if (!entity.coalition) {
        EntityCellRelation::unbind(entity);
        EntityCache::ins().put(entity);
    }
}

void EntityDie::genPad(Entity& entity) {
    if (entity.kindId != padSpreaderKind || !entity.cell) return;
    const auto& shapes = MgrShape::ins().shapes;
    const auto shape = shapes.find(padShape);
    if (shape == shapes.end()) return;
    int count = 0;
    for (const Coord offset : shape->second.coords) {
        Cell* cell = MapHelper::getCell(entity.cell->coord + offset);
        if (!cell || !takesPad(*cell)) continue;
        Entity* pad = EntityCache::ins().get(padKind);
        if (!pad) return;
        cell->entityLayersNegative.push_back(pad);
        pad->cell = cell;
        if (HitViews::ins().padAppear) HitViews::ins().padAppear(*pad);
        ++count;
    }
    auto& goals = PlayerMgr::ins().local.passTarget.collection;
    auto goal = goals.find(padGoal);
    // Without a pad goal the pads still lie on the board, but nothing is counted.
    if (goal == goals.end()) return;
    // Only pads really laid are added: a goal at 3 with 7 new pads becomes 10.
    goal.value() += count;
    if (Ui::UiGoal* panel = Ui::UiMain::ins().goal) panel->refresh();
}

void EntityDie::expandedCells(Entity& entity) {
    if (!entity.cellsExpanded) return;
    EntityCellRelation2::unbind(entity);
    EntityCellRelation::unbind(entity);
}

void EntityDie::coalition(Entity& entity) {
    if (!entity.coalition) return;
    const std::vector<Entity*>& members = entity.coalition->members;
    Entity& leader = *members.front();
    // The leader is left out of the test because it dies only below; the member dying now already
    // has no hit points.
    if (!std::all_of(members.begin() + 1, members.end(), [](const Entity* member) { return member->life.isDead(); }))
        return;
    EntityCellRelation2::unbind(leader);
    // Attack::exe2 reads this to report the leader as hurt. The leader's own kind is counted next,
    // besides the count that each member got at its death.
    leader.life.hp = 0;
    PassTargetCount::exe(leader.kindId);
}

} // namespace GameMt
