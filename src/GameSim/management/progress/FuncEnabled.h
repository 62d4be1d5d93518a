// Feature gates: a feature named by a main task stays locked until the player has passed that task.
#pragma once

#include <string>

namespace GameSim::FuncEnabledCheck {

/// The position of the first main task that unlocks `id`, or -1 when none does.
int taskIndex(const std::string& id);
/// Whether the feature is open; a feature that no main task names always is.
bool test(const std::string& id);
/// `test`, and when locked a message box that says which task opens it.
bool exe(const std::string& id);

} // namespace GameSim::FuncEnabledCheck
