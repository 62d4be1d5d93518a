// The bomb step of an elimination round: the queued bombs and the planned blasts go off together, wave by wave.
#pragma once

#include "Engine/core/Ref.h"
#include "GameMt/rules/special/BombOrder.h"

namespace GameMt {

namespace SysBomb {
/// The step is over; the round binds it each time the step starts.
extern Engine::Action onComplete;

/// Takes the bomb step of the elimination round.
void init();
/// Plans every queued bomb and planned blast, and plays the waves; with nothing to fire it ends at once.
void update();
} // namespace SysBomb

/// Plays the planned waves one after the other.
namespace BombOrderElim {
inline constexpr float waveIntervalSeconds = 0.06f;
/// After the last wave, before the step ends.
inline constexpr float tailSeconds = 0.16f;

/// Set before each run.
extern Engine::Action onComplete;

void exe(const BombLayers& layers);
void exe(const std::vector<BombOrderItem>& layer, int layerIdx);
/// Nudges the neighbours, lights the floor, shows a bomb's own blast, and hits the cell; an uncovered flyer or
/// rainbow there is set off instead.
void handleCell(const BombOrderItem& item, int layerIdx);
} // namespace BombOrderElim

} // namespace GameMt
