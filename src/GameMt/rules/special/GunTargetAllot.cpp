/*
 * Allots targets to flyers from tables built once per step. `init` lists the pieces that can be
 * hit, both under the open goals they serve and in a general list, and `exe` tries the goals
 * before that list. `refCount` is shared by all the lists, so a piece found in several of them has
 * a single budget of picks. `init` adds to the tables without clearing them, so `reset` has to run
 * between two steps.
 */
#include "GameMt/rules/special/GunTargetAllot.h"

#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/config/Gameplay.h"
#include "GameMt/rules/goal/Player.h"

namespace GameMt {

tsl::ordered_map<std::string, std::vector<Entity*>> GunTargetAllot::targetsPass;
std::vector<Entity*> GunTargetAllot::targets;
std::unordered_map<const Entity*, int> GunTargetAllot::refCount;

namespace {

bool isSpecial(SkillType type) {
    switch (type) {
    case SkillType::BombH:
    case SkillType::BombV:
    case SkillType::BombCross:
    case SkillType::BombArea:
    case SkillType::Flyer:
    case SkillType::Rainbow: return true;
    default: return false;
    }
}

const std::string& goalKind(const Entity& entity) {
    // Every member of a coalition counts under the kind of the first, whatever its own kind is.
    if (entity.coalition && !entity.coalition->members.empty()) return entity.coalition->members.front()->kindId;
    return entity.kindId;
}

void addTo(std::vector<Entity*>& list, Entity& entity) {
    list.push_back(&entity);
    // Assigned rather than added, so being listed twice does not raise the budget: a piece with 2
    // hit points under a goal and in `targets` gets 2 picks in total.
    GunTargetAllot::refCount[&entity] = entity.life.hp;
}

void addCandidate(Entity& entity) {
    const std::string& kind = goalKind(entity);
    if (auto goal = GunTargetAllot::targetsPass.find(kind); goal != GunTargetAllot::targetsPass.end())
        addTo(goal.value(), entity);
    const auto& redirect = PassTargetRule::ins().redirect;
    if (const auto redirected = redirect.find(kind); redirected != redirect.end())
        if (auto goal = GunTargetAllot::targetsPass.find(redirected->second); goal != GunTargetAllot::targetsPass.end())
            addTo(goal.value(), entity);
    // A special piece can thus be a target only when an open goal asks for it.
    if (!isSpecial(entity.skill.type)) addTo(GunTargetAllot::targets, entity);
}

} // namespace

void GunTargetAllot::init() {
    // Only goals with something left get an entry, and the lookups in `addCandidate` rely on that
    // to skip finished ones.
    for (const auto& [id, remaining] : PlayerMgr::ins().local.passTarget.collection)
        if (remaining > 0) targetsPass[id];
    MapTraversal::allCells([](Cell& cell) {
        // The candidates are added after the walk: the cell's list is shared.
        const std::vector<Entity*> stack = CellEntityHelper::getAllEntitis(cell);
        for (Entity* entity : stack) {
            if (entity->life.isDead()) continue;
            // A layer that cannot be hurt shields what lies after it in the stack, so the walk
            // ends there; a dead one is just skipped.
            if (!entity->life.canBeHurt) break;
            addCandidate(*entity);
        }
    });
}

Entity* GunTargetAllot::exe() {
    if (Entity* target = getTarget_Pass()) return target;
    return getTarget();
}

Entity* GunTargetAllot::getTarget_Pass() {
    for (auto goal = targetsPass.begin(); goal != targetsPass.end(); ++goal) {
        // The map's iterator gives only const access through `second`; `value()` is what lets the
        // list be shuffled in place.
        Shuffle::exe(goal.value());
        if (Entity* target = select(goal->second)) return target;
    }
    return nullptr;
}

Entity* GunTargetAllot::getTarget() {
    Shuffle::exe(targets);
    return select(targets);
}

Entity* GunTargetAllot::select(const std::vector<Entity*>& list) {
    for (Entity* entity : list) {
        if (entity->life.isDead()) continue;
        int& left = refCount[entity];
        if (left <= 0) continue;
        // The pick is counted at once, not at landing. With 2 hit points, two flyers may choose
        // this piece and a third moves on to another.
        --left;
        return entity;
    }
    return nullptr;
}

void GunTargetAllot::reset() {
    targetsPass.clear();
    targets.clear();
    refCount.clear();
}

} // namespace GameMt
