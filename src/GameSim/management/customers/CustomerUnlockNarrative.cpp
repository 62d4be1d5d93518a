// The queue of newcomers, who introduce themselves one at a time.
#include <deque>

#include "Engine/core/Log.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/state/Player.h"

namespace GameSim::CustomerUnlockNarrative {
namespace {

/// The first is the introduction in progress.
std::deque<std::string> waiting;

void introduce(const std::string& roleId);

void finish() {
    Player::ins().narrativeCustomerUnlock.insert(waiting.front());
    PlayerPersist::save();
    waiting.pop_front();
    if (!waiting.empty()) introduce(waiting.front());
}

void introduce(const std::string& roleId) {
    Engine::Log::info("找不到顾客解锁叙事 CustomerUnlock#{}", roleId);
    finish();
}

} // namespace

void exe(const std::string& roleId) {
    waiting.push_back(roleId);
    if (waiting.size() == 1) introduce(roleId);
}

void exeIfNoPlayed(const std::string& roleId) {
    if (!Player::ins().narrativeCustomerUnlock.contains(roleId)) exe(roleId);
}

void clear() { waiting.clear(); }

} // namespace GameSim::CustomerUnlockNarrative
