// Feature gates: a feature is locked until the main task that names it has been received.
#pragma once

#include <string>

namespace GameSim::FuncEnabledCheck {

bool test(const std::string& id);
/// As `test`; a locked feature also tells the player so, and offers the task panel.
bool exe(const std::string& id);

} // namespace GameSim::FuncEnabledCheck
