// The restaurant's side of the shared lucky wheel: its prizes' pictures, their descriptions, and the granting.
#pragma once

namespace GameSim::LotteryAwards {

/// Sets the wheel's hooks; once a process.
void install();

} // namespace GameSim::LotteryAwards
