/*
 * Keeps a single counter that an unmatched landing, such as one after a reset, cannot push below
 * zero.
 */
#include "GameMt/rules/flow/Flights.h"

namespace GameMt {

namespace {
int count = 0;
} // namespace

void Flights::begin() { ++count; }

void Flights::end() {
    if (count > 0) --count;
}

int Flights::inAir() { return count; }

void Flights::reset() { count = 0; }

} // namespace GameMt
