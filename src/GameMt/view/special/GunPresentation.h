// Arched flights over the board: the flyer's take-off, its floor lights, its flight to the target with the bomb it
// may carry, and the shared arched flight with a ground shadow that carried boosters take too.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/tween/Tween.h"

namespace GameMt {

struct Cell;
struct Entity;

namespace GunPresentation {

/// Units a second along the flyer's arc.
inline constexpr float flySpeed = 500;

/// The flight of flyer `e` to `pos`; `onComplete` lands it, before the view is back among the pieces.
void move(Entity& e, Engine::Vec3 pos, const Engine::Action& onComplete);
/// The take-off's gust toward neighbour `i`: 0 up, 1 right, 2 down, 3 left.
void takeoff(Cell& cell, int i);
/// A floor light at full strength for a moment; the caller places it.
Engine::NodeRef floorLight();
/// The bomb that the flyer carries boards it.
void handleCarried1(Entity& gun);

} // namespace GunPresentation

namespace CarrierPresentationCtrl {

/// Units a second along a carrier's arc.
inline constexpr float flySpeed = 700;

/// The arched flight of `trans`; the caller chains the landing on the returned path tween.
Engine::Tween move(const Engine::NodeRef& trans, Engine::Vec3 pos1, Engine::Vec3 pos2);
/// The ground shadow under a flight, going straight from `pos1` to `pos2`; its move tween.
Engine::Tween shadowMove(Engine::Vec3 pos1, Engine::Vec3 pos2, float duration);

} // namespace CarrierPresentationCtrl

} // namespace GameMt
