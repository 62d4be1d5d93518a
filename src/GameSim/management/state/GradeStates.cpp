/*
 * Tells how far the player has come by joining the Player model with the config tables. Dishes and
 * staff climb a ladder, where a saved index becomes pointers to the current and the next grade.
 * Build locations instead have a set of owned grades and one in use. The grade pointers handed out
 * refer to the config tables and own nothing.
 */
#include "GameSim/management/state/GradeStates.h"

#include <algorithm>
#include <limits>

#include "GameSim/management/state/Player.h"

namespace GameSim {
namespace {

// Null for a location that the player has no entry for, which the callers treat as owning nothing.
// The pointer leads into the player's map, so it must not be kept across a change to it.
const Player::BuildItem* built(const std::string& buildId) {
    const auto& build = Player::ins().build;
    return build.contains(buildId) ? &build.at(buildId) : nullptr;
}

/// Fills in where the player stands on a ladder of grades. A saved grade off the ladder counts as its nearest end.
template <class State, class Grade>
void climb(State& state, const std::vector<Grade>& grades, const tsl::ordered_map<std::string, int>& reached,
           const std::string& id) {
    // The type stays Empty here, and the next grade is the first one, so learning or hiring costs
    // what grade 0 asks.
    if (!reached.contains(id)) {
        state.cfgNext = &grades.at(0);
        return;
    }
    // On a ladder of three grades a saved 5 becomes 2 and counts as MaxGrade, and a saved -1
    // becomes 0 and is Upgradeable. The ladder needs at least one grade.
    size_t current = std::min<size_t>(std::max(reached.at(id), 0), grades.size() - 1);
    state.cfgCurrent = &grades.at(current);
    if (current + 1 < grades.size()) state.cfgNext = &grades[current + 1];
    state.type = state.cfgNext ? State::Type::Upgradeable : State::Type::MaxGrade;
}

} // namespace

bool BuildGradeState::isOwned(const std::string& buildId, int idx) {
    const auto* item = built(buildId);
    return item && item->owned.contains(idx);
}

bool BuildGradeState::isUsing(const std::string& buildId, int idx) {
    const auto* item = built(buildId);
    return item && item->current == idx;
}

int BuildGradeState::maxGradeOwned(const std::string& buildId) {
    const auto* item = built(buildId);
    return item && !item->owned.empty() ? std::ranges::max(item->owned) : std::numeric_limits<int>::min();
}

std::vector<const CfgBuildItem::Grade*> BuildGradeState::ownedGrades(const std::string& buildId) {
    std::vector<const CfgBuildItem::Grade*> owned;
    if (!CfgBuild::data.contains(buildId)) return owned;
    const auto& grades = CfgBuild::data.at(buildId).grade;
    // Walking the table and not the owned set returns the grades in table order and drops owned
    // indexes that the table lacks.
    for (int idx = 0; idx < std::ssize(grades); ++idx)
        if (isOwned(buildId, idx)) owned.push_back(&grades[idx]);
    return owned;
}

bool BuildGradeState::ownsArticle(const std::string& buildId, const std::string& articleId) {
    return std::ranges::any_of(ownedGrades(buildId), [&](const auto* grade) { return grade->lists(articleId); });
}

FoodState::Ret FoodState::get(const std::string& foodId) {
    Ret state{.cfgItem = &CfgFood::data.at(foodId)};
    climb(state, state.cfgItem->grade, Player::ins().food, foodId);
    return state;
}

RoleGradeState RoleGradeState::get(const std::string& roleId) {
    RoleGradeState state;
    climb(state, CfgRoleGrade::data.at(roleId), Player::ins().employee, roleId);
    return state;
}

} // namespace GameSim
