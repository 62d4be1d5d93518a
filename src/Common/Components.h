// The shared layer's components, as content names them.
#pragma once

namespace Common {

void registerCommonComponents();

} // namespace Common
