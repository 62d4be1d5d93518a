// Walk-in customers: a tick a second that now and then sends one in while the restaurant is less than half full.
#pragma once

#include "Engine/tween/Tween.h"

namespace GameSim::CustomerFlow {

/// Ticks between two tests are drawn from the first up to but not including the second.
constexpr int LeastWaitTicks = 3, MostWaitTicks = 20;
constexpr float TickSeconds = 1;

/// Ticks to wait before the next test; -1 tests at the next tick.
inline int n = -1;
inline Engine::Tween tween;

void start();
void stop();
void gen();
/// A customer of an unlocked kind joins the queue; with no kind unlocked, nobody comes.
void genOne();
/// `count` customers, the first at once and the others `interval` seconds apart.
void genPublicity(int count, float interval);
/// Customers inside: queuing, walking in, seated, eating or paying.
int countInside();

} // namespace GameSim::CustomerFlow
