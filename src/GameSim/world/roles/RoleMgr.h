// Who is in the world, who is parked for reuse, and how people come and go.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameSim/world/roles/Role.h"

namespace GameSim {

struct RoleMgr {
    static RoleMgr& ins();
    /// The first role in the world with this id, or none.
    Ref<Role> findById(std::string_view id) const;

    /// Takes a role from the pool, lists it, puts it on the ground and enters it in depth sorting.
    Role& enter(const std::string& id, Vec2 position);
    /// The reverse of `enter`.
    void leave(Role& role);

    Ref<Role> boss;
    /// In the order they entered.
    std::vector<Ref<Role>> all;
};

class RolePool {
public:
    static RolePool& ins();

    /// A parked role of this id, or a new one.
    Role& get(const std::string& id);
    void put(Role& role);
    /// Ends every role, parked or not; their views go with the scene.
    void clear();

private:
    static void resetRole(Role& role);

    std::vector<std::unique_ptr<Role>> owned;
    std::vector<Role*> parked;
};

/// Each brings somebody into the world at a random end of the street.
namespace RoleGen {
Role& gen(const std::string& id);
/// A customer of an unlocked type; nobody when none is unlocked.
Ref<Role> rndCanDine();
/// A passer-by, most often of a type that could come in.
Role& rndStreet();
} // namespace RoleGen

namespace InitRole {
void createBoss();
}

} // namespace GameSim
