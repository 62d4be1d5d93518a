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
/// Builds the restaurant, step by step in the order each step needs the ones before.
void exe();
/// The second half of the start, once the first tutorial is over: saving, customers, litter and visitors.
void exe2();
/// Each frame: the bubbles and bars follow their people.
void update();
} // namespace Init

namespace Uninit {
/// Stops every timer and empties every list and pool of the scene; the objects themselves are refilled next time.
void exe();
} // namespace Uninit

} // namespace GameSim
