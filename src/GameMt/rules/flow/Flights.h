// The goal flights in the air: a goal they carry is counted only when they land, so the level is not judged lost,
// nor its board recorded or undone, before they are down.
#pragma once

namespace GameMt::Flights {
void begin();
/// The flight has landed and counted its goal.
void end();
int inAir();
/// The level starts: flights of an earlier one never land.
void reset();
} // namespace GameMt::Flights
