// Paying with gems, the merge board's currency: the shop, the web removal and the cooldown skip all pay so.
#pragma once

namespace GameMerge::MoneyHelper {

/// Takes `n` gems and saves the account; short of them, says how many are missing and offers more, and takes none.
bool money3Sub(int n);

} // namespace GameMerge::MoneyHelper
