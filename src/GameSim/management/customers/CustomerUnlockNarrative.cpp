#include "GameSim/management/customers/CustomerUnlockNarrative.h"

#include <variant>

#include "Engine/core/Log.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/story/NarrateCfgParser.h"
#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/RoleMgr.h"

namespace GameSim::CustomerUnlockNarrative {
using namespace Engine;

namespace {

/// The name by which every introduction calls its newcomer.
constexpr const char* NewcomerAlias = "c";
/// Degrees about the vertical axis of a newcomer placed without an orientation.
constexpr float DefaultFacing = -90;

} // namespace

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
    NarrateItems items = NarrateCfgParser::parse(storyId);
    if (items.empty()) {
        // Without its story the newcomer has nothing to tell: the introduction is over before it began.
        Log::warning("找不到顾客解锁叙事 {}", storyId);
        finish();
        return;
    }
    const auto* place = std::get_if<NarrateData_RoleSet>(&items.front());
    if (!place) {
        // Nowhere to stand the newcomer: the story is told to nobody, and counts as told.
        Log::warning("顾客解锁叙事 {} 不以角色放置开始", storyId);
        finish();
        return;
    }
    Role& newcomer = RoleGen::gen(roleId);
    newcomer.presentation.root->setPosition(Vec3(place->pos.x, place->pos.y, 0));
    newcomer.presentation.main->setRotation(place->orien == -1 ? Vec3(0, DefaultFacing, 0)
                                                               : OrientationHelper::getRotation(place->orien));
    const Ref<UiBubbleRemind> bubble = UiBubbleRemindCtrl::exe(newcomer);
    bubble->btn->onClick.add([items = std::move(items), role = Ref<Role>(&newcomer), roleId]() mutable {
        items.insert(items.begin(),
                     NarrateData_RoleDefine{.role = role, .roleIdOrig = roleId, .roleId = NewcomerAlias});
        NarrateExe::exe(std::move(items), finish);
    });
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
