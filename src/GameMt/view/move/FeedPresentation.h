// New pieces sliding in from their emitters, and the board's pieces moving to the cells that a reshuffle gave them.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "Engine/core/Ref.h"

namespace GameMt {

struct Conveyor;
struct Emitter;
struct Entity;

namespace EmitPresentation {
/// Seconds of the slide through the top of the emitter's cell.
inline constexpr float dropSeconds = 0.1f;
/// The height of a cell, in world units, that the new piece starts above its tile.
inline constexpr float dropHeight = 78;

void exe(Entity& e, Emitter& emitter);
void exe(const std::vector<std::pair<Entity*, Emitter*>>& spawned);
/// Finds each piece's emitter by its cell.
void exe(const std::vector<Entity*>& entities);
} // namespace EmitPresentation

/// A belt's pieces glide on to their new cells after the rules have shifted them.
namespace ConveyorPresentationCtrl {
inline constexpr float shiftSeconds = 0.2f;

void exe(const Conveyor& conveyor);
void loop(const Conveyor& conveyor);
void oneway(const Conveyor& conveyor);
/// The piece that came round to the start slides in through the entry window while a copy leaves through the exit.
void onewayMask(const Conveyor& conveyor);
} // namespace ConveyorPresentationCtrl

namespace RearrangePresentation {
inline constexpr float moveSeconds = 0.4f;
/// From the start of the moves to `cb`.
inline constexpr float settleSeconds = 0.45f;

void exe(const Engine::Action& cb);
void playAnim(const Engine::Action& cb);
void move(const Engine::Action& cb);
} // namespace RearrangePresentation

} // namespace GameMt
