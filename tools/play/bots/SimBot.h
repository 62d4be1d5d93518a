// The player of the restaurant: it serves customers by hand, tapping the bubbles a player sees over them and over the
// serving counters, and sweeps the litter that comes of it.
#pragma once

#include "play/Bot.h"

namespace Play {

class SimBot : public Bot {
public:
    /// Taps the first bubble that asks for the player, or waits a moment when none does.
    void act(Driver& game) override;
};

} // namespace Play
