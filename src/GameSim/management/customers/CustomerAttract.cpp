#include "GameSim/management/customers/CustomerAttract.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Engine/core/Strings.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/roles/RoleQueue.h"
#include "Ox/data/DataPersist.h"

namespace GameSim::CustomerAttract {
namespace {

constexpr const char* Child = "Child_Female_001";

template <size_t N>
std::string anyOf(const std::array<const char*, N>& keys) {
    return Random::global().pick(keys);
}

std::string childLine() {
    return anyOf(std::array{"RoleSpeak#Click#Child_Female_001#001", "RoleSpeak#Click#Child_Female_001#002",
                            "RoleSpeak#Click#Child_Female_001#003", "RoleSpeak#Click#Child_Female_001#004"});
}

} // namespace

void init() {
    load();
    recovery();
    Engine::every({}, RecoverySeconds, recovery);
}

bool exe(Role& role) {
    const auto& dine = role.data.dine;
    if (!dine) return false;
    if (dine->state != ComDine::State::None) return false;
    auto& attracted = role.data.attracted;
    if (!attracted || !attracted->enabled) return false;
    if (!checkPower()) return false;
    if (attracted->counter.current >= attracted->counter.max) return false;
    if (!CustomerUnlock::isUnlocked(role.data.id)) return false;
    ++attracted->counter.current;
    if (attracted->counter.current >= attracted->counter.max) come(role);
    return true;
}

void exe2(Role& role) {
    auto& counter = role.data.attracted->counter;
    ++counter.current;
    if (counter.current >= counter.max) come(role);
}

bool checkPower() { return power.current > 0; }

void come(Role& role) {
    RoleCmd_Queue::Inqueue(role);
    record();
    powerSub();
    // The gauge was full until now, so no period was running.
    if (power.current == power.max - 1) cycleCtrl.time = Engine::DateTime::now();
    save();
}

void record() {
    ++Player::ins().recordTotal.attractCustomer;
    ++Player::ins().record.attractCustomer;
}

void powerSub() { --power.current; }

void recovery() {
    if (power.current >= power.max) return;
    const int periods = cycleCtrl.update();
    if (periods <= 0) return;
    power.current += periods;
    if (power.current < power.max) return;
    power.current = power.max;
    save();
}

void save() {
    Ox::DataPersist::setString(StoreKey, fmt::format("{},{}", power.current, cycleCtrl.time.toString()));
    Ox::DataPersist::save();
}

void load() {
    const std::string stored = Ox::DataPersist::getString(StoreKey);
    const size_t comma = stored.find(',');
    if (comma == std::string::npos) return;
    const auto current = Engine::tryParseInt(stored.substr(0, comma));
    const auto time = Engine::DateTime::parse(stored.substr(comma + 1));
    if (!current || !time) return;
    power.current = *current;
    cycleCtrl.time = *time;
}

std::string speak(const Role& role) {
    const int count = role.data.attracted ? role.data.attracted->counter.current : 0;
    if (count < 1 || count > ComAttracted::StepsToPersuade) return "";
    const char* gender = role.data.info.gender == RoleInfo::Gender::Male ? "Male" : "Female";
    return fmt::format("RoleSpeak#AttractCustomer_{}_{:03}", gender, count);
}

std::string speak2(const Role& role) {
    using State = ComDine::State;
    switch (role.data.dine->state) {
    case State::MoveToQueue:
    case State::Move:
        return anyOf(
            std::array{"RoleSpeak#CustomerComing_001", "RoleSpeak#CustomerComing_002", "RoleSpeak#CustomerComing_003"});
    case State::Queue: return "RoleSpeak#RoleSelect_Queue";
    case State::Wait:
        return anyOf(
            std::array{"RoleSpeak#CustomerWait_001", "RoleSpeak#CustomerWait_002", "RoleSpeak#CustomerWait_003"});
    case State::Eat:
        return anyOf(std::array{"RoleSpeak#CustomerEat_001", "RoleSpeak#CustomerEat_002", "RoleSpeak#CustomerEat_003"});
    case State::Leave:
        return anyOf(
            std::array{"RoleSpeak#CustomerLeave_001", "RoleSpeak#CustomerLeave_002", "RoleSpeak#CustomerLeave_003"});
    case State::Sit:
    case State::Call:
    case State::PayCall:
        return role.data.id == Child
                   ? anyOf(std::array{"RoleSpeak#Click#Child_Female_001#001", "RoleSpeak#Click#Child_Female_001#002",
                                      "RoleSpeak#Click#Child_Female_001#003"})
                   : "";
    case State::None: return "";
    }
    return "";
}

std::string speak3(const Role& role) { return role.data.id == Child ? childLine() : ""; }

} // namespace GameSim::CustomerAttract
