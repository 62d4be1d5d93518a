/*
 * Turns taps into a choice of role and then into walking orders. `select` finds the role under the
 * tap and either chooses it or tries to attract it as a customer; `clickBlank` then hands the
 * tapped spot to the movement rules of the chosen role. The two share `roleSel`, which outlasts an
 * order. A single indicator marks the choice and moves from role to role, so `init` has to run
 * before anybody is chosen.
 */
#include "GameSim/world/roles/RoleClick.h"

#include "Common/services/Tracking.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/ai/Ai_Cat.h"
#include "GameSim/world/ai/Ai_Chef.h"
#include "GameSim/world/ai/Ai_Cleaner.h"
#include "GameSim/world/ai/Ai_Sales.h"
#include "GameSim/world/ai/Ai_Waiter.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/text/StringTable.h"

namespace GameSim {

namespace {
constexpr float HitHalfWidth = 50;
constexpr float HitHeight = 150;
constexpr float AnswerSeconds = 1;
} // namespace

// One copy serves every choice and stays hidden until `show`. Its local position of zero puts it
// at the role's root once it is attached there with `Keep::Local`.
void RoleClick::RoleSelectedIndicator::init() {
    go = PrefabRole::ins().addition.at("Selected")->copy();
    go->setPosition(Vec3(0));
    go->setActive(false);
}

void RoleClick::RoleSelectedIndicator::show(const Role& role) {
    go->setActive(true);
    go->setParent(role.presentation.root, Keep::Local);
}

void RoleClick::RoleSelectedIndicator::hide() {
    // The check lets `unselect` run before `init` has made the node.
    if (go) go->setActive(false);
}

void RoleClick::init() { roleSelectedIndicator.init(); }

bool RoleClick::select(Vec2 pos) {
    const Ref<Role> role = testRoleHit(pos);
    // A tap that hits nobody leaves the present choice alone, so `clickBlank` can still send that
    // role to the spot.
    if (!role) return false;
    const RoleData& data = role->data;
    if (data.ai.type == AiType::Boss || data.waiter || data.chef) {
        choose(*role);
        return true;
    }
    if (data.ai.type == AiType::Cleaner || data.ai.type == AiType::Cat || data.ai.type == AiType::Sales) {
        choose(*role);
        return false;
    }
    // Customers and passers-by are never chosen; a tap on them may persuade them in.
    const bool persuaded = CustomerAttract::exe(*role);
    // Drops the earlier choice whether or not the customer was persuaded.
    unselect();
    return persuaded;
}

void RoleClick::unselect() {
    roleSelectedIndicator.hide();
    roleSel = nullptr;
}

void RoleClick::clickBlank(Vec2 posWorld) {
    if (!roleSel) return;
    Role& role = *roleSel;
    const RoleData& data = role.data;
    bool accepted = false;
    if (data.ai.type == AiType::Boss)
        accepted = Ai_Boss::moveTo(role, posWorld);
    else if (data.waiter)
        accepted = Ai_Waiter::moveTo(role, posWorld);
    else if (data.chef)
        accepted = Ai_Chef::moveTo(role, posWorld);
    else if (data.ai.type == AiType::Sales)
        accepted = Ai_Sales::moveTo(role, posWorld);
    else if (data.ai.type == AiType::Cat)
        accepted = Ai_Cat::moveTo(role, Vec3(posWorld, 0));
    else if (data.ai.type == AiType::Cleaner)
        accepted = Ai_Cleaner::moveTo(role, posWorld);
    // The path is read after `moveTo` has accepted the order; a refused order lays no trail. The
    // tracking event below is sent in both cases.
    if (accepted) RoleMovePathPresentation::exe(RoleMove::path());
    Common::Tracking::ins().ev("Sim_Logic", "CtrlRoleMove", data.id);
}

Ref<Role> RoleClick::testRoleHit(Vec2 pos) {
    for (const Ref<Role>& role : RoleMgr::ins().all) {
        if (!role) continue;
        const Vec2 feet(role->position());
        // Left and lower edges count, right and upper ones do not. With feet at (200, 80) the box
        // takes x from 150 up to but not including 250, and y from 80 up to but not including 230.
        if (pos.x >= feet.x - HitHalfWidth && pos.x < feet.x + HitHalfWidth && pos.y >= feet.y &&
            pos.y < feet.y + HitHeight)
            return role;
    }
    return nullptr;
}

// Needs no `unselect` first: the field is overwritten and the one indicator is moved to the new
// role.
void RoleClick::choose(Role& role) {
    roleSel = &role;
    RoleSpeak::exe(role, Ox::StringTable::get("RoleSpeak#RoleSelect"), AnswerSeconds);
    roleSelectedIndicator.show(role);
    Sound::clickWorker();
}

} // namespace GameSim
