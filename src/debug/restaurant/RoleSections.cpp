/*
 * Connects three overlay sections to the flows that move customers, make them use decor and play
 * stories. The init methods only register handlers; the work happens at a press, so a section
 * object whose handlers capture it must live as long as its buttons. Flows that finish later get a
 * callback holding a Ref, which is tested before use because the role may be gone by then. Stories
 * hide the overlay while they play and hand showOverlay on to bring it back.
 */
#include "debug/restaurant/RoleSections.h"

#include <string>

#include "debug/panels/DebugPanel.h"
#include "debug/restaurant/UiDebug.h"

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/customers/CustomerFlow.h"
#include "GameSim/management/customers/CustomerUnlockNarrative.h"
#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/map/PointHelper.h"
#include "GameSim/world/roles/EnvInteraction.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleQueue.h"
#include "GameSim/world/scene/WorldNode.h"

#include "Engine/core/Log.h"
#include "Engine/core/Random.h"

namespace GameSim {

using Bistro::Debug::onClick;

namespace {

/// The customers that fill free seats are drawn from these.
const std::vector<std::string> SeatFillers{"Female_001"};
const std::string StrollerId = "Male_001";
const std::string DancerId = "Female_002";
const std::string UnlockStoryRole = "Male_002";

// Given to NarrateExe as a callback, so it may run after the scene has gone. The overlay and its
// root are both tested because ins can still be set when the root no longer is.
void showOverlay() {
    if (UiDebug::ins && UiDebug::ins->root) UiDebug::ins->root->setActive(true);
}

void hideOverlay() {
    if (UiDebug::ins && UiDebug::ins->root) UiDebug::ins->root->setActive(false);
}

/// A new customer somewhere in the hall.
Role& inTheHall(const std::string& id) {
    // When no empty vertex is found, the customer is still returned and stays where it was
    // generated.
    Role& role = RoleGen::gen(id);
    if (const Vertex* spot = PointHelper::hallRndEmpty()) role.presentation.root->setPosition(spot->pos);
    return role;
}

using Interaction = void (*)(Role&, Action);

/// A customer who uses the decor and then leaves, by whatever way the decor's walk ends.
void useAndLeave(Role& role, Interaction interaction) {
    // A fresh component replaces the one from any earlier use, and it has to be in place before
    // the interaction starts.
    role.data.envInteraction = ComEnvInteraction{};
    // The callback outlives this call. A plain reference could not tell whether the role still
    // exists, while a Ref can be tested.
    const Ref<Role> user = &role;
    interaction(role, [user] {
        if (user) RoleCmd::leaveWorld(*user);
    });
}

} // namespace

void UiRoleAi::init(const NodeRef& panel) {
    const NodeRef section = Bistro::Debug::section(panel, "RoleAI");
    onClick(section, "btnSeatSit", [] {});
    onClick(section, "btnSeatEat", [this] {
        for (const Ref<Role>& role : allRoles)
            if (role) RoleCmd_Dine::eat(*role);
    });
    onClick(section, "btnSeatLeave", [this] {
        for (const Ref<Role>& role : allRoles) {
            if (!role) continue;
            // Getting up ends in a callback, so the role is tested a second time there before it
            // is set wandering without end.
            DineSeat::seatLeave(*role, [role] {
                if (role) RoleCmd::shopRndMove(*role, RoleCmd::Endless);
            });
        }
    });
    onClick(section, "btnSitOrderEatLeave", sitOrderEatLeave);
    onClick(section, "btnCall", [this] {
        for (const Ref<Role>& role : allRoles)
            if (role) RoleCmd_Dine::call(*role);
    });
    onClick(section, "btnQueue", [] {
        // Each pass appends to the same sequence, so the customers come one after another: the
        // first at 0 s, the second at 0.5 s and the tenth at 4.5 s.
        Sequence queue = sequence();
        for (int i = 0; i < QueueCount; ++i) queue = queue.call(CustomerFlow::genOne).wait(QueueApartSeconds);
    });
    onClick(section, "btnDequeue", RoleQueueOpt::dequeue);
}

// Fills the hall in one press: each free seat gets its own customer from the pool, who is put on
// the ground, given that seat as target and then sent off. A table with four seats, one of them
// taken, receives three customers.
void UiRoleAi::sitOrderEatLeave() {
    // A copy: a customer's walk may change the list of articles.
    const Articles articles = ArticleMgr::data;
    for (const Ref<Article>& article : articles) {
        if (!article || !article->data.dineTable) continue;
        for (const auto& [orien, seat] : article->data.dineTable->seats) {
            // A seat that already has a role is left alone, so pressing the button again does not
            // put a second customer on it.
            if (seat->role) continue;
            Role& role = RolePool::ins().get(Random::global().pick(SeatFillers));
            // Parented first, so that the position set below counts from the ground's origin.
            role.presentation.root->setParent(WorldNode::ins().ground, Keep::Local);
            OcclusionCtrl::addRole(role.presentation.root);
            const int x = Random::global().range(0, SpawnSquare);
            const int y = Random::global().range(0, SpawnSquare);
            role.presentation.root->setPosition(Vec3(x, y, 0));
            // flowMove is given only the role, so the seat must be recorded on it beforehand.
            RoleCmd_Dine::setRoleTarget(role, *seat);
            RoleCmd_Dine::flowMove(role);
        }
    }
}

void UiRoleEnvInteraction::init(const NodeRef& panel) {
    const NodeRef section = Bistro::Debug::section(panel, "RoleEnvInteraction");
    // Takes the role alone: unlike the buttons below, this one passes no callback that sends the
    // customer away afterwards.
    onClick(section, "btnTest", [] { EnvInteraction::exe(inTheHall(StrollerId)); });
    onClick(section, "btnTest1", [] { useAndLeave(inTheHall(StrollerId), EnvInteraction_AirConditioner::exe); });
    onClick(section, "btnTest2", [] { useAndLeave(inTheHall(StrollerId), EnvInteraction_Aquarium::exe); });
    onClick(section, "btnTest3", [] { useAndLeave(inTheHall(DancerId), EnvInteraction_MusicPlayer::exe); });
    onClick(section, "btnTest4", [] { useAndLeave(inTheHall(DancerId), EnvInteraction_FoodCabinet::exe); });
    onClick(section, "btnTest5", [] {
        Role& role = RoleGen::gen(StrollerId);
        // A fixed place outside the random choice of inTheHall, so this customer starts from the
        // same point at each press.
        role.presentation.root->setPosition(VendingMachineSpot);
        useAndLeave(role, EnvInteraction_VendingMachine::exe);
    });
}

void UiNarrate::init(const NodeRef& panel) {
    const NodeRef section = Bistro::Debug::section(panel, "Narrate");
    // One field serves two buttons: "btnCustomerUnlock" reads it as a role id, "btnShow" as a
    // story id.
    input = Bistro::Debug::firstField(section);
    onClick(section, "btnTest1", [] { CustomerUnlockNarrative::exe(UnlockStoryRole); });
    onClick(section, "btnTest2", [] {
        hideOverlay();
        NarrateExe::exe(testScript(), showOverlay);
    });
    onClick(section, "btnCustomerUnlock", [this] { CustomerUnlockNarrative::exe(input->text()); });
    onClick(section, "btnShow", [this] {
        const std::string id = input->text();
        // Hidden before the story starts, so that showOverlay cannot run ahead of it. When exe
        // reports that there is no such story, the overlay is brought back here by hand.
        hideOverlay();
        if (NarrateExe::exe(id, showOverlay)) return;
        Log::warning("故事表里没有故事 {}", id);
        showOverlay();
    });
}

NarrateItems UiNarrate::testScript() {
    // Arguments come in the order role, text, side, avatar, name key; the strings are taken by
    // value and moved into the item.
    const auto line = [](std::string roleId, std::string str, std::string side, std::string avatar, std::string name) {
        return NarrateData_Dialogue{.cfg = {.str = std::move(str),
                                            .nameId = std::move(name),
                                            .avatarId = std::move(avatar),
                                            .rolePos = std::move(side)},
                                    .roleId = std::move(roleId)};
    };
    // The items are linked by role id: "202" walks in, speaks and is later told to leave. The
    // camera and role "101" set out from the same point, (96, 126). The walks end at x -203 and
    // -537, which leaves the two 334 apart for the talk.
    return {
        NarrateData_Camera{.start = {96, 126, 0}, .end = {-341, 191, 0}, .offset = {0, -200, 0}, .duration = 2},
        NarrateData_RoleMove{.roleId = "101", .start = {96, 126, 0}, .end = {-203, 180, 0}, .orien = 6},
        NarrateData_RoleMove{.roleId = "202", .start = {-780, -165, 0}, .end = {-537, -18, 0}},
        NarrateData_Interval{.duration = 2},
        line("202", "好久不见", "R", "Common/Tachie/Role/002", "RoleNickname_002"),
        line("101", "是啊，好久不见...", "L", "Common/Tachie/Role/001", "RoleNickname_001"),
        NarrateData_Dialogue{.isEnd = true},
        NarrateData_Interval{.duration = 1.5f},
        // The story engine knows the walk out by this name alone; any other spelling would leave her standing.
        NarrateData_RoleCmd{.roleId = "202", .type = "LeaveWorld"},
    };
}

} // namespace GameSim
