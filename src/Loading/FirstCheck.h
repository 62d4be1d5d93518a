// The first start of this installation, told apart from every later one.
#pragma once

namespace Loading::FirstCheck {

/// Among the stored settings: 1 once the game has started on this installation.
inline constexpr const char* FirstFlagKey = "FirstFlag";

/// True exactly once per installation: the first call marks it, saved at once.
bool exe();

} // namespace Loading::FirstCheck
