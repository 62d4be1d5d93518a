// Emitters at work: producing an item, the flight to its cell, and the lock after the last charge.
#pragma once

#include <optional>
#include <string>

#include "GameMerge/board/Entity.h"

namespace GameMerge::Emit {

/// Units per second of a produced item's flight.
inline constexpr float FlightSpeed = 1500;
/// How far the flight's curve rises above the straight way.
inline constexpr float FlightRise = 100;
inline constexpr int FlightPoints = 5;
/// The spent emitter's shrinking before it goes.
inline constexpr float VanishScale = 0.2f;
inline constexpr float VanishSeconds = 0.3f;
/// Where the cooldown ring sits on the emitter's view.
inline constexpr Engine::Vec3 RingPosition{22, 22, -5};

/// Produces one item onto the nearest empty cell. False, changing nothing, when `e` is no emitter, has no charge,
/// is locked or finds no empty cell.
bool exe(const EntityPtr& e);
/// The output drawn by weight; none when no output has any weight.
std::optional<std::string> getEntityId(const Entity& e);
/// Flies a new item from where its view stands to its cell.
void move(const EntityPtr& item);
/// Takes a spent emitter that does not stay off the board.
void handleNonPersistent(const EntityPtr& e);
/// Starts or resumes the lock from `cdTime`; one that is over leaves the emitter enabled.
void startCd(const EntityPtr& e);
void cdComplete(const EntityPtr& e);
/// Ends the lock at once, for a paid skip.
void stopCd(const EntityPtr& e);

} // namespace GameMerge::Emit
