// The world map's rewards, each named by an id text as the sign-in and gift tables write them: "Coin", an unlimited
// window such as "UnlimitedMuscle", "Carried_" and a booster id, or "Prop_" and a prop's name.
#pragma once

#include <string_view>

namespace Home::GetAward {

/// Grants `count` of the reward `id` and saves what changed; an unlimited window lasts `count` minutes from now,
/// in place of any window that runs. An id of no known form grants nothing. A "Prop_" id that names no prop throws.
void exe(std::string_view id, int count);

} // namespace Home::GetAward
