// Customers who come in by themselves, one by one or in a wave.
#pragma once

#include <string_view>

namespace GameSim::CustomerFlow {

void start();
void stop();
/// One tick of the flow, a second apart.
void gen();
/// Sends a customer of an unlocked type to the queue; nobody comes while there is none.
void genOne();
/// The first at once, the others `interval` seconds apart.
void genPublicity(int n, float interval);
/// A wave of `least` to `most` customers, with the news of it scrolling across the screen.
void announceWave(int least, int most, std::string_view newsKey);

} // namespace GameSim::CustomerFlow
