// Plays a story script in the restaurant: places, walks and voices people, steers the view, shows conversations and
// full-screen animations, and waits where a command says so. One script plays at a time; a newer one replaces it.
#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "Common/dialogue/Dialogue.h"
#include "GameSim/management/story/NarrateData.h"
#include "GameSim/world/roles/Role.h"

namespace GameSim::NarrateExe {

/// The script's aliases, emptied when a script starts.
inline tsl::ordered_map<std::string, Ref<Role>> roles;
inline NarrateItems items;
/// The next command to run.
inline int idx = 0;
inline Action onComplete;
/// The window that consecutive conversation lines share; none while closed.
inline Ref<Home::UiDialogue> uiDialogue;
/// The loop that keeps the view on a role, until a later command stops or replaces it.
inline Tween camFollow;

/// False, showing nothing and never calling `onComplete`, when the table has no such script.
bool exe(const std::string& id, Action onComplete);
/// Plays a ready list, even an empty one; the replaced script's completion never runs.
void exe(NarrateItems data, Action onComplete);
/// Runs from `idx` until a command waits or the script ends.
void exe();
/// One command, without waiting; the empty command does nothing.
void exe(const NarrateItem& item);

void roleDefine(NarrateData_RoleDefine& item);
void roleSet(const NarrateData_RoleSet& item);
void roleMove(const NarrateData_RoleMove& item);
void roleSpeak(const NarrateData_RoleSpeak& item);
void roleAnim(const NarrateData_RoleAnim& item);
void roleCmd(const NarrateData_RoleCmd& item);
void cam(const NarrateData_Camera& item);
void dialogue(const NarrateData_Dialogue& item);
void anim(const NarrateData_Anim& item);

/// "boss", then an alias, then the first role in the world of that id; none when nothing matches.
Ref<Role> getRole(const std::string& id);
/// Seconds of the named clip, 0 without an animator or such a clip.
float GetAnimatorLength(const Ref<Engine::Animator>& animator, const std::string& name);

} // namespace GameSim::NarrateExe
