// The restaurant scene's start and release: what fills the world when the scene stands, and empties it after.
#pragma once

#include "Engine/scene/Component.h"

namespace GameSim {

/// The one component of the scene that runs its start and release.
class EntryGame2 : public Engine::Copyable<EntryGame2> {
public:
    void onAttach() override { runEveryFrame(); }
    void start() override;
    void onDestroy() override;
};

namespace Init {
/// Set by the first start of the restaurant and never cleared.
inline bool isInit = false;
void exe();
} // namespace Init

namespace Uninit {
void exe();
} // namespace Uninit

} // namespace GameSim
