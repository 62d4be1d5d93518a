// Life around the restaurant: passers-by who cross the street, and the crowd that is already about when the
// restaurant opens.
#pragma once

namespace GameSim {

namespace StreetFlow {
constexpr float IntervalSeconds = 2;

/// A passer-by every two seconds, the first two seconds after the start, until the scene's tweens are killed.
void start();
/// One passer-by, from one end of the street to the other.
void gen();
} // namespace StreetFlow

/// The crowd at the opening: passers-by, customers on their way to the line and customers walking to their seats.
namespace PeopleMoment {
constexpr int PassersBy = 8;

void exe();
void gen1();
/// With no customer kind unlocked, nobody comes.
void gen2();
void gen3();
/// Customers of each of the two groups, by the number of seats that take customers.
int crowdSize();
} // namespace PeopleMoment

} // namespace GameSim
