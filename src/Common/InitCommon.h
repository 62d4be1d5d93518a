// The one-time initialisation of all that lives for the whole process. Every scene's start-up enters it.
#pragma once

#include "Engine/core/Ref.h"

namespace Common::InitCommon {

/// Set by the application: loads the tables of the match-three mode, which every scene needs.
inline Engine::Action loadModeTables;
/// Set by the application: prepares the resources of the restaurant and of the match-three mode.
inline Engine::Action initModeResources;

/// Only the first call does the work. When it failed, every later call throws that failure again rather than
/// letting a scene start on half-loaded tables.
void exe();
/// Selects the device's stored settings and loads the player's stored state.
void initUserData();
/// Analytics, then adverts, through their adapters.
void thirdpartySDK();

} // namespace Common::InitCommon
