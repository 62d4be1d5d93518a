// The engine's own components, as content names them.
#pragma once

namespace Engine {

void registerEngineComponents();

} // namespace Engine
