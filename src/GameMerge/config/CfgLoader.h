// The merge tables, read once a process.
#pragma once

namespace GameMerge::CfgLoader {

inline bool isInit = false;
/// The item, shop and goal tables, in this order; nothing after the first call.
void exe();

} // namespace GameMerge::CfgLoader
