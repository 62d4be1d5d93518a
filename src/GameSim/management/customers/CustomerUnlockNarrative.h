// A newly unlocked type of customer introduces itself in a short story, one newcomer at a time.
#pragma once

#include <deque>
#include <string>

namespace GameSim::CustomerUnlockNarrative {

inline const std::string StoryPrefix = "CustomerUnlock#";

/// Waiting introductions; the head is the one under way.
inline std::deque<std::string> q;
/// True from the newcomer's arrival until its story has ended.
inline bool flag = false;

/// Queues the introduction unless the player has seen it.
void exeIfNoPlayed(const std::string& roleId);
void exe(const std::string& roleId);
/// Brings in the head of the queue when no introduction is under way and the restaurant stands.
void tryExe();
void exe2(const std::string& roleId);
/// The head's introduction counts as seen from now on, and the next newcomer comes.
void finish();
/// Leaving the restaurant drops the queue; what was not seen is queued again at the next start.
void clear();

} // namespace GameSim::CustomerUnlockNarrative
