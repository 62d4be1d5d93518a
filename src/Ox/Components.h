// The library's own components, as content names them.
#pragma once

namespace Ox {

void registerOxComponents();

} // namespace Ox
