#include "GameSim/world/street/RoleRemind.h"

#include <vector>

#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/CfgPoints.h"
#include "GameSim/management/customers/Promotion.h"
#include "GameSim/management/state/DataPersistHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "Ox/data/DataPersist.h"

#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Engine/tween/Tween.h"

namespace GameSim {

namespace {

std::string today() { return Engine::DateTime::now().toDayString(); }

} // namespace

namespace RoleRemind {

void start() {
    const std::optional<std::string> type = select();
    if (!type) return;
    const float delay = static_cast<float>(Engine::Random::global().range(0, LatestStartSeconds));
    if (*type == Food) {
        Engine::after({}, delay, RoleRemind_Food::exe);
        return;
    }
    Engine::after({}, delay, GameSim::Promotion::exe);
    GameSim::Promotion::onComplete = [] { save(Promotion); };
}

std::optional<std::string> select() {
    load();
    std::vector<std::string> candidates;
    for (const std::string& type : {Food, Promotion})
        if (check(type)) candidates.push_back(type);
    if (candidates.empty()) return std::nullopt;
    return Engine::Random::global().pick(candidates);
}

void load() { DataPersistHelper::read(StoreKey, data); }

bool check(const std::string& type) {
    const auto found = data.find(type);
    return found == data.end() || found->second != today();
}

void save(const std::string& type) {
    data[type] = today();
    DataPersistHelper::write(StoreKey, data);
    Ox::DataPersist::save();
}

} // namespace RoleRemind

namespace RoleRemind_Food {

void exe() {
    const std::optional<std::string> food = findFood();
    if (!food) return;
    const Ref<Role> customer = RoleGen::rndCanDine();
    if (!customer) return;
    if (customer->data.attracted) customer->data.attracted->enabled = false;
    RoleMove::exe(*customer, CfgLoc::task, [customer] {
        if (customer) UiBubbleRemindCtrl::exe(*customer);
    });
}

std::optional<std::string> findFood() {
    for (const auto& [id, food] : CfgFood::data)
        if (!Player::ins().food.contains(id)) return id;
    return std::nullopt;
}

} // namespace RoleRemind_Food

} // namespace GameSim
