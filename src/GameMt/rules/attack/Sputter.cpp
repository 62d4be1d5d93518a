/*
 * Spreads a hit to the four neighbours of a cell and decides for each who takes it. A transmitting
 * part is dealt with first and entirely by transmit; any other cell must pass test, and then goes
 * to the caller's handler or to a plain Attack::exe.
 */
#include "GameMt/rules/attack/Sputter.h"

#include <algorithm>
#include <optional>
#include <string>

#include "GameMt/rules/attack/Attack.h"
#include "GameMt/rules/board/Map.h"

namespace GameMt {

namespace {

const std::optional<std::string>& colourOf(const Entity* attacker) {
    static const std::optional<std::string> none;
    return attacker ? attacker->match.idMain : none;
}

} // namespace

void Sputter::exe(const Cell& cell, const Entity* attacker, const Handler& handler) {
    // The four neighbours are distinct cells, so each is splashed once; a handler that splashes again has its own
    // call and its own set.
    for (const Coord at : CoordExpand::exe4(cell.coord))
        if (Cell* neighbour = MapHelper::getCell(at)) handleCell(*neighbour, attacker, handler);
}

void Sputter::handleCell(Cell& neighbour, const Entity* attacker, const Handler& handler) {
    if (transmit(neighbour, attacker) || !test(neighbour, attacker)) return;
    if (handler)
        handler(neighbour);
    else
        Attack::exe(&neighbour);
}

bool Sputter::transmit(Cell& neighbour, const Entity* attacker) {
    const Entity* piece = neighbour.entity;
    if (!piece || piece->skill.type != SkillType::SputterHurtBySpecifiedColor_transmit) return false;
    const std::optional<std::string>& colour = colourOf(attacker);
    // Both sides are optional, so with no attacker a part without a colour counts as a match.
    if (piece->match.idMain == colour) {
        Attack::exe(&neighbour);
    } else if (piece->coalition) {
        const std::vector<Entity*>& members = piece->coalition->members;
        // The first living member of the colour is attacked from the top of its own cell; if there
        // is none, the splash is lost.
        const auto member = std::ranges::find_if(members, [&](const Entity* candidate) {
            return candidate->life.isAlive() && candidate->match.idMain == colour;
        });
        if (member != members.end()) Attack::exe((*member)->cell);
    }
    return true;
}

bool Sputter::test(const Cell& neighbour, const Entity* attacker) {
    const std::vector<Entity*>& stack = CellEntityHelper::getAllEntitis(neighbour);
    if (stack.empty()) return true;
    const Entity& top = *stack.front();
    // Only the top entity is asked, so a cover that takes no splashes shields what lies below.
    if (!top.life.canBeHurtBySputter) return false;
    return top.skill.type != SkillType::SputterHurtBySpecifiedColor || top.match.idMain == colourOf(attacker);
}

} // namespace GameMt
