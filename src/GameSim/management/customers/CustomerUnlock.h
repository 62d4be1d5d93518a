// Customer types unlock as the restaurant grows, and each introduces itself once.
#pragma once

#include <string>
#include <vector>

namespace GameSim {

namespace CustomerUnlock {
/// Not saved: it is worked out again in every process, and only grows.
inline std::vector<std::string> idsUnlocked;

bool isUnlocked(const std::string& roleId);
/// Unlocks every type whose conditions hold by now.
void exe(bool isShowTip);

// An empty condition holds.
bool testFood(const std::string& foodId);
bool testArticle(const std::string& articleId);
bool testEmployeeId(const std::string& employeeId);
/// False when the type was unlocked already.
bool unlock(const std::string& roleId);
void showTip(const std::string& roleId);
} // namespace CustomerUnlock

} // namespace GameSim
