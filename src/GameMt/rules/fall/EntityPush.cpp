/*
 * Plays a short push out and back on a piece's picture; the board itself does not change. `exe4`
 * turns each neighbour's side into a direction for `exe`, which asks `can` itself, so callers need
 * not.
 */
#include "GameMt/rules/fall/EntityPush.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/Map.h"

namespace GameMt {

namespace {
/// Board-local units.
constexpr float pushDistance = 30.0f;
constexpr float pushSeconds = 0.2f;
} // namespace

// Relies on the sides coming clockwise from up, so that twice the index is the direction in
// eighths: side 1 gives 2, right, and side 3 gives 6, left.
void EntityPush::exe4(const Cell& cell) {
    const std::array<Coord, 4> around = CoordExpand::exe4(cell.coord);
    for (size_t side = 0; side < around.size(); ++side)
        if (const Cell* neighbour = MapHelper::getCell(around[side]); neighbour && neighbour->entity)
            exe(*neighbour->entity, static_cast<int>(side) * 2);
}

void EntityPush::exe(const Entity& entity, int dir) {
    if (!can(entity)) return;
    const Engine::NodeRef& view = entity.presentation.root;
    const Engine::NodeRef& picture = entity.presentation.jolted();
    Engine::Vec3 away(0.0f);
    if (dir >= 0 && dir < 8) {
        const Coord toward = CoordExpand::exe8Clockwise({0, 0})[dir];
        // The distance applies to each axis: direction 1 moves 30 units right and 30 up, about 42
        // along the diagonal.
        away = Engine::Vec3(float(toward.x), float(toward.y), 0.0f) * pushDistance;
    }
    view->moveToFront();
    // Held by the picture it moves: a jump that drops the root's tweens must not stop the push halfway.
    Engine::sequence(picture)
        .then(Engine::moveBy(picture, away, pushSeconds))
        .then(Engine::moveBy(picture, -away, pushSeconds));
}

bool EntityPush::can(const Entity& entity) {
    const SkillType skill = entity.skill.type;
    if (skill == SkillType::MultiCell_01 || skill == SkillType::Coalition_01) return false;
    if (!entity.presentation.canBePushed || !entity.presentation.root) return false;
    // Any layer at all holds the piece, not only one that blocks hits. A piece without a cell may
    // be pushed.
    return !(entity.cell && !entity.cell->entityLayers.empty());
}

} // namespace GameMt
