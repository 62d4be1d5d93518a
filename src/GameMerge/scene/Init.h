// The merge scene's start and release.
#pragma once

#include "Engine/scene/Component.h"

namespace GameMerge {

/// The one component of the scene: its start runs `Init::exe`, its end `Uninit::exe`.
class EntryGameMerge : public Engine::Copyable<EntryGameMerge> {
public:
    void onAttach() override { runEveryFrame(); }
    void start() override;
    void onDestroy() override;
};

namespace Init {
/// Seconds between two catch-ups of the emitters' charges.
inline constexpr float EmitLoopSeconds = 1;
/// Builds the board from the save, or the first board with its tutorial, and starts the emitter loop.
void exe();
} // namespace Init

namespace Uninit {
/// Ends every timer of the mode and drops the board; the tables and the player record stay for the next visit.
void exe();
} // namespace Uninit

namespace MapDraw {
/// The board's background is part of the scene.
void exe();
} // namespace MapDraw

} // namespace GameMerge
