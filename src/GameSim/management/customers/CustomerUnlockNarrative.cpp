#include "GameSim/management/customers/CustomerUnlockNarrative.h"

#include <variant>

#include "Engine/core/Log.h"
#include "GameSim/management/config/CfgNarrate.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/management/story/NarrateCfgParser.h"
#include "GameSim/management/story/NarrateExe.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/roles/Orientation.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/WorldNode.h"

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
    // A newcomer can only walk into a restaurant that stands; elsewhere the introduction waits for the next start.
    if (flag || q.empty() || !WorldNode::ins().root) return;
    flag = true;
    exe2(q.front());
}

void exe2(const std::string& roleId) {
    const std::string storyId = StoryPrefix + roleId;
    const auto& scripts = CfgNarrate::ins().data;
    const auto script = scripts.find(storyId);
    if (script == scripts.end() || script->second.empty()) {
        // Without its story the newcomer has nothing to tell: the introduction is over before it began.
        Log::warning("找不到顾客解锁叙事 {}", storyId);
        finish();
        return;
    }
    // The first command alone is read now; the lines the newcomer says are read in the language of the moment it is
    // tapped.
    const NarrateItems first = NarrateCfgParser::parse({script->second.front()});
    const auto* place = first.empty() ? nullptr : std::get_if<NarrateData_RoleSet>(&first.front());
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
    bubble->btn->onClick.add([storyId, role = Ref<Role>(&newcomer), roleId] {
        NarrateItems items = NarrateCfgParser::parse(storyId);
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
