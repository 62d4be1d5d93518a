#include "GameSim/management/customers/CustomerUnlockNarrative.h"

#include "Engine/core/Log.h"
#include "GameSim/management/config/CfgNarrate.h"
#include "GameSim/management/state/Player.h"

namespace GameSim::CustomerUnlockNarrative {

void exeIfNoPlayed(const std::string& roleId) {
    if (!Player::ins().narrativeCustomerUnlock.contains(roleId)) exe(roleId);
}

void exe(const std::string& roleId) {
    q.push_back(roleId);
    tryExe();
}

void tryExe() {
    if (flag || q.empty()) return;
    flag = true;
    exe2(q.front());
}

void exe2(const std::string& roleId) {
    const std::string storyId = StoryPrefix + roleId;
    const auto& stories = CfgNarrate::ins().data;
    if (auto story = stories.find(storyId); story == stories.end() || story->second.empty()) {
        // Without its story the newcomer has nothing to tell: the introduction is over before it began.
        Engine::Log::warning("找不到顾客解锁叙事 {}", storyId);
        finish();
    }
}

void finish() {
    if (q.empty()) return;
    Player::ins().narrativeCustomerUnlock.insert(q.front());
    q.pop_front();
    PlayerPersist::save();
    flag = false;
    tryExe();
}

void clear() {
    q.clear();
    flag = false;
}

} // namespace GameSim::CustomerUnlockNarrative
