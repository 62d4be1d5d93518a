// The sign-in bubble over the cashier desk, shown on each day of the first week until that day is signed.
#pragma once

namespace GameSim::SignSys {

void checkBubble();

} // namespace GameSim::SignSys
