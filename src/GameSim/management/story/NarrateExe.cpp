/*
 * Keeps a cursor over a list of commands and carries each one out on the roles, the view and the
 * conversation window. Starting a list resets the shared state and enters a stepping loop, which
 * runs commands back to back until an interval or a conversation line has to wait. The callback of
 * that wait enters the loop again at the same cursor. As the list, cursor, aliases and window are
 * shared by whatever plays, such a callback carries the run number it was made under and drops out
 * when that no longer matches.
 */
#include "GameSim/management/story/NarrateExe.h"

#include "Engine/anim/Animator.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Templates.h"
#include "GameSim/management/story/NarrateCfgParser.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/story/StoryMode.h"
#include "GameSim/world/ai/Ai_Boss.h"
#include "GameSim/world/ai/Ai_Waiter.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleQueue.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "GameSim/world/scene/View.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim::NarrateExe {
namespace {

/// Closer than this (30 units, squared) a role is taken to stand on its cell already.
constexpr float StandsOnCellDistance2 = 900;
constexpr float TurnSeconds = 0.3f;
constexpr float FollowPanSeconds = 0.5f;
/// What a speaker says in its own bubble while its line is in the window.
constexpr const char* SpeakingMark = "...";
constexpr std::string_view BossAlias = "boss";

/// Counts the scripts started, so that a wait of a replaced script knows it is stale.
int run = 0;

// One step of `orien` is 45 degrees and 1 is no turn: 3 gives 90, and 7 gives 270, the same
// direction as the -90 of DefaultFacing.
Vec3 facing(int orien) { return {0, orien * 45.0f - 45.0f, 0}; }

/// The facing of orientation 7, for a role placed without one.
constexpr Vec3 DefaultFacing{0, -90, 0};

Vec3 flat(Vec3 pos) { return {pos.x, pos.y, 0}; }

Ref<Role> resolved(const std::string& id, std::string_view command) {
    Ref<Role> role = getRole(id);
    if (!role) Log::warning("故事命令 {} 找不到角色 {}，跳过", command, id);
    return role;
}

/// The role of `id`, or a new one of that type from the pool, brought into the world. The boss is never made anew:
/// a corner of the bistro built without him has none.
Ref<Role> roleOrNew(const std::string& id, std::string_view command) {
    if (Ref<Role> role = getRole(id); role || id == BossAlias) return role ? role : resolved(id, command);
    Role& role = RolePool::ins().get(id);
    RoleMgr::ins().all.emplace_back(&role);
    role.presentation.root->setParent(WorldNode::ins().ground, Keep::Local);
    OcclusionCtrl::addRole(role.presentation.root);
    return &role;
}

void closeDialogue() {
    if (uiDialogue) uiDialogue->close();
    uiDialogue = nullptr;
}

bool isDialogue(int at) {
    return at < std::ssize(items) && std::holds_alternative<NarrateData_Dialogue>(items[static_cast<size_t>(at)]);
}

/// Runs the script on, unless a newer script has replaced the one that waited.
Action continuation() {
    // The number is copied now and compared at the call: a wait made under run 4 does nothing once
    // another start has made it 5.
    return [started = run] {
        if (started == run) exe();
    };
}

} // namespace

bool exe(const std::string& id, Action complete) {
    NarrateItems parsed = NarrateCfgParser::parse(id);
    // Returns before any shared state changes, so a script already playing goes on undisturbed.
    if (parsed.empty()) return false;
    exe(std::move(parsed), std::move(complete));
    return true;
}

void exe(NarrateItems data, Action complete) {
    // Raised first, so that callbacks still held by the old script's waits and window find a stale
    // number from here on.
    ++run;
    roles.clear();
    // A window left open by a replaced script would wait for a line nobody will go on from.
    closeDialogue();
    NarrateUiCtrl::enter();
    if (UiNarrateBlackBorder::ins) UiNarrateBlackBorder::ins->btnSkip->node()->setActive(false);
    onComplete = std::move(complete);
    items = std::move(data);
    idx = 0;
    // The list, cursor and completion must all be in place here: a list without waits runs to its
    // end, completion included, inside this call, and so does an empty one.
    exe();
}

// The cursor has three states: below the count it names the next command, at the count the end is
// still to be handled, and one past it the script is over and a further call returns at once.
void exe() {
    for (;;) {
        const int count = static_cast<int>(items.size());
        if (idx > count) return;
        if (idx == count) {
            // Moved past the end before anything is called, so that a re-entry cannot complete the
            // script twice: with 3 commands, 3 becomes 4.
            idx = count + 1;
            NarrateUiCtrl::exit();
            // Called through a copy, since the completion may start another script, which
            // overwrites `onComplete` while the old one is still running. Nothing shared is
            // touched afterwards, so the new script's state stands.
            if (const Action complete = onComplete) complete();
            return;
        }
        NarrateItem& item = items[static_cast<size_t>(idx)];
        // Advanced before the command runs: a wait resumes at the following command, and the
        // window's handler can look at `idx` to see what comes next.
        ++idx;
        if (const auto* interval = std::get_if<NarrateData_Interval>(&item)) {
            sequence().wait(interval->duration).call(continuation());
            return;
        }
        if (const auto* line = std::get_if<NarrateData_Dialogue>(&item); line && !line->isEnd) {
            // A line whose speaker is not there is skipped, and the script goes on.
            if (getRole(line->roleId)) {
                dialogue(*line);
                return;
            }
            Log::warning("故事命令 Dialogue 找不到角色 {}，跳过", line->roleId);
            continue;
        }
        // Defined on the stored entry rather than through the const overload, so the role made for
        // it stays in the list.
        if (auto* define = std::get_if<NarrateData_RoleDefine>(&item))
            roleDefine(*define);
        else
            exe(item);
    }
}

void exe(const NarrateItem& item) {
    std::visit(
        [](const auto& command) {
            using Command = std::decay_t<decltype(command)>;
            if constexpr (std::is_same_v<Command, NarrateData_RoleDefine>) {
                NarrateData_RoleDefine copy = command;
                roleDefine(copy);
            } else if constexpr (std::is_same_v<Command, NarrateData_RoleSet>)
                roleSet(command);
            else if constexpr (std::is_same_v<Command, NarrateData_RoleMove>)
                roleMove(command);
            else if constexpr (std::is_same_v<Command, NarrateData_RoleSpeak>)
                roleSpeak(command);
            else if constexpr (std::is_same_v<Command, NarrateData_RoleAnim>)
                roleAnim(command);
            else if constexpr (std::is_same_v<Command, NarrateData_RoleCmd>)
                roleCmd(command);
            else if constexpr (std::is_same_v<Command, NarrateData_Camera>)
                cam(command);
            else if constexpr (std::is_same_v<Command, NarrateData_Dialogue>)
                dialogue(command);
            else if constexpr (std::is_same_v<Command, NarrateData_Anim>)
                anim(command);
            // An interval waits in the runner alone.
        },
        item);
}

void roleDefine(NarrateData_RoleDefine& item) {
    // A role put in by code is kept as it is; only an empty one is made from `roleIdOrig`. An
    // alias defined twice names the later role.
    if (!item.role) item.role = &RoleGen::gen(item.roleIdOrig);
    roles[item.roleId] = item.role;
}

void roleSet(const NarrateData_RoleSet& item) {
    const Ref<Role> found = roleOrNew(item.roleId, "RoleSet");
    if (!found) return;
    Role& role = *found;
    RoleSpeak::hide(role);
    RoleMove::stop(role);
    RoleAnim::playIdle2(role);
    if (const Vertex* vertex = VertexFind::nearest(item.pos)) {
        const Vec3 here = role.position();
        // Compared squared: 20 by 20 units apart gives 800 and the role stays, 25 by 20 gives 1025
        // and it is moved. Its own z is kept.
        const Vec2 apart = Vec2(vertex->pos) - Vec2(here);
        if (glm::dot(apart, apart) > StandsOnCellDistance2)
            role.presentation.root->setPosition(Vec3(vertex->pos.x, vertex->pos.y, here.z));
    }
    role.presentation.main->setRotation(item.orien == -1 ? DefaultFacing : facing(item.orien));
}

void roleMove(const NarrateData_RoleMove& item) {
    const Ref<Role> walker = roleOrNew(item.roleId, "RoleMove");
    if (!walker) return;
    Role& role = *walker;
    RoleSpeak::hide(role);
    RoleMove::stop(role);
    const int orien = item.orien;
    // The script does not wait for the walk. The handler runs on arrival, so it holds the role and
    // the orientation itself and not the command, whose list may be replaced by then.
    RoleMove::exe(role, Vec2(item.end), [walker, orien] {
        if (orien != -1) RoleAnim::playRotation(*walker, orien, TurnSeconds);
    });
}

void roleSpeak(const NarrateData_RoleSpeak& item) {
    const Ref<Role> role = resolved(item.roleId, "RoleSpeak");
    if (!role) return;
    const std::string str = item.str;
    const float duration = item.duration;
    if (item.delay > 0)
        // Not on the role's own timers: a walk that the script starts meanwhile must not silence it.
        sequence().wait(item.delay).call([role, str, duration] { RoleSpeak::exe(*role, str, duration); });
    else
        RoleSpeak::exe(*role, str, duration);
}

void roleAnim(const NarrateData_RoleAnim& item) {
    const Ref<Role> role = resolved(item.roleId, "RoleAnim");
    if (role && item.animName == "Talk1") RoleAnim::playTalk1(*role);
}

void roleCmd(const NarrateData_RoleCmd& item) {
    const Ref<Role> role = resolved(item.roleId, "RoleCmd");
    if (!role) return;
    if (item.type == "LeaveWorld")
        RoleCmd::leaveWorld(*role);
    else if (item.type == "Dine")
        RoleCmd_Queue::Inqueue(*role);
    else if (item.type == "Ai") {
        // Enabled before the first decision is asked for. The boss is told by identity ahead of
        // the type test, and a role that is neither he nor a waiter is only enabled.
        role->data.ai.enabled = true;
        if (role == RoleMgr::ins().boss)
            Ai_Boss::decide(*role);
        else if (role->data.ai.type == AiType::Waiter)
            Ai_Waiter::decide(*role);
    }
}

void cam(const NarrateData_Camera& item) {
    if (!item.followRoleId.empty()) {
        const Ref<Role> role = resolved(item.followRoleId, "Camera");
        if (!role) return;
        // Ends the previous following whether it is still in its delay or already looping, as
        // `camFollow` holds first the one and then the other.
        camFollow.kill();
        const Vec3 offset = flat(item.offset);
        Look::exeWithDuration(flat(role->position()) + offset, FollowPanSeconds);
        // `followMoveDuration` sets when the loop takes over, not how long the pan lasts. With the
        // default of 0.5 the loop starts as the pan ends.
        camFollow = after({}, item.followMoveDuration, [role, offset] {
            camFollow = sequence()
                            .call([role, offset] {
                                if (role)
                                    Look::exe(flat(role->position()) + offset);
                                else
                                    camFollow.kill();
                            })
                            .loop();
        });
        return;
    }
    if (item.followStop) {
        camFollow.kill();
        camFollow = {};
        return;
    }
    const Vec3 offset = flat(item.offset);
    if (item.startEnabled) Look::exe(item.start + offset);
    if (item.duration > 0)
        Look::exeWithDuration(item.end + offset, item.duration);
    else
        Look::exe(item.end + offset);
}

void dialogue(const NarrateData_Dialogue& item) {
    if (item.isEnd) {
        closeDialogue();
        Log::info("关闭立绘UI");
        return;
    }
    const Ref<Role> speaker = getRole(item.roleId);
    if (speaker) RoleSpeak::exe(*speaker, SpeakingMark, RoleSpeak::UntilHidden);
    if (!uiDialogue) {
        uiDialogue = Home::UiDialogue::create();
        uiDialogue->root->setParent(UiMain::ins().root, Keep::Local);
        uiDialogue->btnSkip->node()->setActive(false);
    }
    const Action next = continuation();
    uiDialogue->onComplete = [speaker, next, started = run] {
        // Tested here as well as in next(): the open window may belong to a newer script by now,
        // and the bubble and the window are both touched before next() runs.
        if (started != run) return;
        if (speaker) RoleSpeak::hide(*speaker);
        // Closed before the commands up to the next line run, so that none of them finds the window still open.
        if (!isDialogue(idx)) closeDialogue();
        next();
    };
    uiDialogue->showItem(item.cfg);
}

void anim(const NarrateData_Anim& item) {
    const NodeRef show = Templates::instantiate(item.id);
    show->setParent(UiMain::ins().root, Keep::Local);
    const float seconds = GetAnimatorLength(show->firstBelow<Animator>(), "Show");
    // The script goes on while the clip plays. Without such a clip the length is 0, so the node
    // lasts no longer than an empty delay.
    after(show, seconds, [show] { show->destroy(); });
}

Ref<Role> getRole(const std::string& id) {
    if (id == BossAlias) return RoleMgr::ins().boss;
    if (auto alias = roles.find(id); alias != roles.end() && alias->second) return alias->second;
    return RoleMgr::ins().findById(id);
}

float GetAnimatorLength(const Ref<Animator>& animator, const std::string& name) {
    if (!animator) return 0;
    const std::vector<std::string> clips = animator->clipNames();
    Log::info("动画片段数：{}", clips.size());
    for (const std::string& clip : clips) Log::info("动画片段：{}", clip);
    return animator->length(name).value_or(0);
}

} // namespace GameSim::NarrateExe
