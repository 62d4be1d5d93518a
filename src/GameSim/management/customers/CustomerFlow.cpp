/*
 * Sends in walk-in customers from a repeating tick, which counts down a random wait and then
 * compares the crowd inside with the free seats. A promotion skips both the wait and the
 * comparison.
 */
#include "GameSim/management/customers/CustomerFlow.h"

#include <algorithm>

#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleQueue.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim::CustomerFlow {

void start() {
    // Stopping first keeps a second start from leaving two ticks running.
    n = -1;
    stop();
    tween = Engine::every({}, TickSeconds, gen);
}

void stop() {
    tween.kill();
    tween = {};
}

int countInside() {
    return static_cast<int>(std::ranges::count_if(RoleMgr::ins().all, [](const Ref<Role>& role) {
        return role && role->data.dine && !role->isDining(ComDine::State::None) &&
               !role->isDining(ComDine::State::Leave);
    }));
}

void gen() {
    // A draw of 3 skips three ticks and tests on the fourth.
    if (n > 0) {
        --n;
        return;
    }
    n = Random::global().range(LeastWaitTicks, MostWaitTicks);
    // The half is rounded down: 5 free seats admit one while fewer than 2 are inside, and a single
    // free seat admits nobody.
    if (countInside() < DiningTableHelper::getFreeSeatCount() / 2) genOne();
}

void genOne() {
    if (const Ref<Role> customer = RoleGen::rndCanDine()) RoleCmd_Queue::Inqueue(*customer);
}

void genPublicity(int count, float interval) {
    // A video may end after the player has left the restaurant: the wave goes with the world it walks into.
    const Engine::NodeRef world = WorldNode::ins().root;
    if (!world) return;
    Engine::Sequence wave = Engine::sequence(world);
    for (int i = 0; i < count; ++i) wave.call(genOne).wait(interval);
}

} // namespace GameSim::CustomerFlow
