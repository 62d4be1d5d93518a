/*
 * Drives the restaurant's roles by polling: a repeating timer on the world root walks the shared
 * role list, and a switch on the AI type picks the module that moves the role on. Those modules
 * keep their state in the role itself, so nothing is stored here between ticks. Roles without a
 * view are erased during the same walk.
 */
#include "GameSim/world/ai/AiSys.h"

#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/ai/Ai_Cat.h"
#include "GameSim/world/ai/Ai_Chef.h"
#include "GameSim/world/ai/Ai_Cleaner.h"
#include "GameSim/world/ai/Ai_Sales.h"
#include "GameSim/world/ai/Ai_Waiter.h"
#include "GameSim/world/ai/wanderers/Wanderers.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim::AiSys {

void startUpdate() {
    update();
    every(WorldNode::ins().root, TickSeconds, update);
}

void update() {
    std::vector<Ref<Role>>& all = RoleMgr::ins().all;
    // Backwards, and the size read again after each role, since an AI may take roles out of the world.
    for (size_t i = all.size(); i-- > 0;) {
        // If an AI cut a list of five down to two while index 4 was handled, indices 3 and 2 would
        // be passed over here.
        if (i >= all.size()) continue;
        const Ref<Role> role = all[i];
        if (!role || !role->presentation.root) {
            all.erase(all.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (role->data.ai.enabled) handle(*role);
    }
}

void handle(Role& role) {
    switch (role.data.ai.type) {
    case AiType::Id_001: Ai_1::update(role); break;
    case AiType::Id_002: CtrlAi_1_::update(role); break;
    case AiType::Boss: Ai_Boss::update(role); break;
    case AiType::Waiter: Ai_Waiter::update(role); break;
    case AiType::Chef: Ai_Chef::update(role); break;
    case AiType::Cleaner: Ai_Cleaner::update(role); break;
    case AiType::Cat: Ai_Cat::update(role); break;
    case AiType::Sales: Ai_Sales::update(role); break;
    case AiType::None:
    case AiType::Id_004:
    case AiType::Id_005: break;
    }
}

} // namespace GameSim::AiSys
