// Who is in the world, who is parked for reuse, and how people are brought in.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GameSim/world/roles/Role.h"
#include "Ox/util/Pool.h"

namespace GameSim {

struct RoleMgr {
    static RoleMgr& ins();
    /// The first role in the world with this id, or none.
    Ref<Role> findById(std::string_view id) const;

    Ref<Role> boss;
    /// Everybody in the world, in the order they entered.
    std::vector<Ref<Role>> all;
};

/// Owns every role of the scene, in the world or parked, until `clear`.
class RolePool {
public:
    static RolePool& ins();

    /// A parked role of this id, shown again and otherwise as it was parked, or a new one.
    Role& get(const std::string& id);
    /// The caller has taken it out of `RoleMgr::all` and out of depth sorting.
    void put(Role& role);
    /// Clears what a reused role must not carry over. Seats, claims and timers of the last visit stay.
    static void resetRole(Role& role);
    /// Ends every role; their views go with the scene.
    void clear();

private:
    std::vector<std::unique_ptr<Role>> owned;
    Ox::PoolClassified<Role*> pool;
};

/// Each brings somebody into the world at a random end of the street.
namespace RoleGen {
/// Who may walk the street, in the order chance draws from.
extern const std::vector<std::string> idsStreet;

Role& gen(const std::string& id);
Role& rnd(std::span<const std::string> ids);
/// A customer of an unlocked type; nobody when none is unlocked.
Ref<Role> rndCanDine();
/// A passer-by, most often of a type that could come in.
Role& rndStreet();
} // namespace RoleGen

namespace InitRole {
/// At the cashier desk, with its AI on.
void createBoss();
} // namespace InitRole

} // namespace GameSim
