#include "GameSim/management/customers/CustomerFlow.h"

#include <algorithm>

#include "GameSim/ui/UiMain.h"
#include "GameSim/world/dining/DiningTable.h"
#include "GameSim/world/dining/RoleQueue.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/text/StringTable.h"

namespace GameSim::CustomerFlow {
namespace {

/// The ticks between two tests are drawn from the first up to but not including the second.
constexpr int LeastWait = 3, MostWait = 20;

int ticksToWait = 0;
Tween ticking;

bool isInside(const Ref<Role>& role) {
    return role->data.dine && !role->isDining(ComDine::State::None) && !role->isDining(ComDine::State::Leave);
}

} // namespace

void start() {
    stop();
    ticksToWait = 0;
    ticking = every(WorldNode::ins().root, 1, gen);
}

void stop() { ticking.kill(); }

void gen() {
    if (ticksToWait > 0) {
        --ticksToWait;
        return;
    }
    ticksToWait = Random::global().range(LeastWait, MostWait);
    if (std::ranges::count_if(RoleMgr::ins().all, isInside) < DiningTableHelper::getFreeSeatCount() / 2) genOne();
}

void genOne() {
    if (Ref<Role> customer = RoleGen::rndCanDine()) RoleCmd_Queue::Inqueue(*customer);
}

void genPublicity(int n, float interval) {
    Sequence wave = sequence(WorldNode::ins().root);
    for (int i = 0; i < n; ++i) wave.call(genOne).wait(interval);
}

void announceWave(int least, int most, std::string_view newsKey) {
    constexpr float ApartSeconds = 0.5f;
    constexpr int NewsLines = 8;
    genPublicity(Random::global().range(least, most + 1), ApartSeconds);
    UiMain::ins->barrage.emit(Ox::StringTable::get(newsKey), NewsLines, ApartSeconds);
}

} // namespace GameSim::CustomerFlow
