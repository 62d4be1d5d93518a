/*
 * Turns string-table keys into speech and carries out the player's walk order for staff. The order
 * leaves the role's AI state untouched; the caller says whether the role is free or resting and
 * which decide to run afterwards.
 */
#include "GameSim/world/ai/StaffLines.h"

#include <array>

#include "Engine/core/Random.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "Ox/text/StringTable.h"

namespace GameSim::StaffLines {

namespace {
constexpr float AnswerSeconds = 1;
/// From arriving where the player sent them to going back to their own work.
constexpr float LingerSeconds = 3;
constexpr std::array<std::string_view, 3> OnMyWayLines = {
    "RoleSpeak#EmployeeMoveTo_001", "RoleSpeak#EmployeeMoveTo_002", "RoleSpeak#EmployeeMoveTo_003"};
} // namespace

void say(Role& role, std::string_view key, float seconds) { RoleSpeak::exe(role, Ox::StringTable::get(key), seconds); }

void sayOneOf(Role& role, std::span<const std::string_view> keys, float seconds) {
    // Needs at least one key. The draw is used directly as an index, so with three keys it must be
    // 0, 1 or 2.
    say(role, keys[static_cast<size_t>(Random::global().range(0, static_cast<int>(keys.size())))], seconds);
}

bool employeeMoveTo(Role& role, Vec2 pos, bool free, bool resting, void (*decide)(Role&)) {
    if (!free) {
        say(role, resting ? "RoleSpeak#EmployeeMoveTo_Rest" : "RoleSpeak#EmployeeMoveTo_Working", AnswerSeconds);
        return false;
    }
    // Looked up before the acknowledging line, so that a point off the map gets no promise.
    const Ref<Vertex> cell = VertexFind::pos(Vec3(pos, 0));
    if (!cell) return false;
    sayOneOf(role, OnMyWayLines, AnswerSeconds);
    const Ref<Role> walker = &role;
    RoleMove::exe(role, cell, [walker, decide] {
        // The wait counts from the arrival, not from the order, however long the walk was.
        after(walker->presentation.root, LingerSeconds, [walker, decide] { decide(*walker); });
    });
    return true;
}

} // namespace GameSim::StaffLines
