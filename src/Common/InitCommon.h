// The one-time initialisation of all that lives for the whole process. Every scene's start-up enters it.
#pragma once

#include "Engine/core/Ref.h"

namespace Common::InitCommon {

/// Set by the application: loads the tables that the match-three mode needs in every scene.
inline Engine::Action loadModeTables;

/// Only the first call does the work. If that failed, every call throws what it failed with.
void exe();
/// Unpacks the resource archive unless this version of it is in the data folder.
void installResources();
void initUserData();
void thirdpartySDK();

} // namespace Common::InitCommon
