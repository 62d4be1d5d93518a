// Taps on people: choosing a member of staff, and sending them somewhere with the next tap.
#pragma once

#include "GameSim/world/roles/Role.h"

namespace GameSim {

/// Positions are in the world root's space.
class RoleClick {
public:
    void init();
    /// Whether the tap ends here; otherwise it goes on as a tap on the ground.
    bool select(Vec2 pos);
    void unselect();
    /// Orders the selected role, if any, to walk there.
    void clickBlank(Vec2 posWorld);
    static Ref<Role> testRoleHit(Vec2 pos);

    Ref<Role> roleSel;

private:
    void choose(Role& role);

    /// The ring at the feet of `roleSel`.
    NodeRef roleSelectedIndicator;
};

} // namespace GameSim
