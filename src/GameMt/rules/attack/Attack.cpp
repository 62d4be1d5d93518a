/*
 * Walks an attack down one cell's stack and reports who was hurt. Each entity in turn loses hit
 * points through DecreaseHp, may give off a collector's copy and, when dead, is handed to
 * EntityDie, which can take it out of the cell or finish its coalition. The walk gathers into a
 * local list and fills the shared one only at the end, so an attack started meanwhile cannot spoil
 * it.
 */
#include "GameMt/rules/attack/Attack.h"

#include <any>
#include <string>

#include "GameMt/rules/attack/EntityDie.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/flow/Flights.h"
#include "GameMt/rules/goal/PassTargetCount.h"
#include "GameMt/view/HitViews.h"

namespace GameMt {

namespace {

std::vector<Entity*> hurtList;

constexpr std::string_view collectorKind = "Box_004";

} // namespace

void Attack::exe(Cell* cell, AttackArg arg) {
    // The view may attack again while it reacts, which refills the shared list.
    const std::vector<Entity*> hurt = exe2(cell, arg);
    if (HitViews::ins().underattack) HitViews::ins().underattack(hurt, arg);
}

const std::vector<Entity*>& Attack::exe2(Cell* cell, AttackArg arg) {
    hurtList.clear();
    if (!cell) return hurtList;
    // Deaths take entities out of the cell's lists and refill the shared walk list, so walk a copy.
    const std::vector<Entity*> stack = CellEntityHelper::getAllEntitis(*cell);
    std::vector<Entity*> hurt;
    for (Entity* entity : stack) {
        // Dead coalition members stay in their cells, where they neither take nor block a hit.
        if (entity->life.isDead()) continue;
        if (entity->life.canBeHurt) {
            if (!DecreaseHp::decreaseHp(*entity, arg)) break;
            hurt.push_back(entity);
            hurtCollect(*entity);
            if (entity->life.isAlive()) break;
            EntityDie::exe(*entity);
            if (entity->coalition) {
                Entity* leader = entity->coalition->members.front();
                // EntityDie has just killed the leader if this was the last living member; the
                // leader took no hit itself, so it is added here for the view.
                if (leader->life.isDead()) hurt.push_back(leader);
            }
        }
        if (entity->life.canBlockHurt) break;
    }
    hurtList = std::move(hurt);
    return hurtList;
}

void Attack::hurtCollect(Entity& entity) {
    if (entity.skill.type != SkillType::HitCollect || entity.kindId != collectorKind) return;
    if (!HitViews::ins().collectCopy) return;
    Flights::begin();
    HitViews::ins().collectCopy(entity, [] {
        // The flight is closed and the goal counted before the judge runs, so that it sees both.
        Flights::end();
        PassTargetCount::exe(std::string(collectorKind));
        if (MoveHooks::ins().judge) MoveHooks::ins().judge();
    });
}

bool Attack::canBlock(const Entity& entity) {
    switch (entity.skill.type) {
    case SkillType::Base:
    case SkillType::BombH:
    case SkillType::BombV:
    case SkillType::BombCross:
    case SkillType::BombArea:
    case SkillType::Flyer:
    case SkillType::Rainbow: return false;
    default: return true;
    }
}

bool DecreaseHp::decreaseHp(Entity& entity, AttackArg arg) {
    if (entity.kindId == "FourCell_003") return decreaseHp_001(entity, arg);
    if (entity.kindId == "FourCell_004") return decreaseHp_002(entity, arg);
    --entity.life.hp;
    return true;
}

bool DecreaseHp::decreaseHp_001(Entity& entity, AttackArg arg) {
    if (arg.attackType == AttackType::Bomb) {
        std::any& slot = entity.data[std::string(bombCounterKey)];
        const int counted = slot.has_value() ? std::any_cast<int>(slot) : 0;
        slot = counted + 1;
        // The first wave finds 0 and is refused, the second finds 1 and costs a hit point, the
        // third finds 2 and is refused again.
        if (counted % 2 == 0) return false;
    }
    --entity.life.hp;
    return true;
}

bool DecreaseHp::decreaseHp_002(Entity& entity, AttackArg arg) {
    if (arg.attackType != AttackType::None) {
        // Batch ids only grow within a level, so a marker left from an earlier use of the pooled piece never matches.
        const std::string key = std::string(batchKeyPrefix) + std::to_string(arg.idBatch);
        // With batch 7 the first hit stores "Attack_Id_7", and later hits of that batch find it
        // and are refused.
        if (entity.data.contains(key)) return false;
        entity.data[key] = true;
    }
    --entity.life.hp;
    return true;
}

} // namespace GameMt
