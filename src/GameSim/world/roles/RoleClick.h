// Taps on people: choosing a member of staff, so that the next tap on the ground can send them there.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim {

/// Positions are in the world root's space.
class RoleClick {
public:
    /// The ring at the feet of the chosen role.
    struct RoleSelectedIndicator {
        void init();
        void show(const Role& role);
        void hide();

        NodeRef go;
    };

    void init();
    /// Whether the tap ends here. A cleaner, a cat or a salesperson is chosen and the tap goes on, so that the same
    /// tap also sends them to the spot.
    bool select(Vec2 pos);
    void unselect();
    /// A tap on the ground sends the chosen role there, by its own AI's rules, and lays a trail when it goes. The
    /// choice stays for the next tap.
    void clickBlank(Vec2 posWorld);
    /// The first role in the world whose box of 100 by 150 above its feet holds `pos`, or none.
    static Ref<Role> testRoleHit(Vec2 pos);

    Ref<Role> roleSel;
    RoleSelectedIndicator roleSelectedIndicator;

private:
    void choose(Role& role);
};

} // namespace GameSim
