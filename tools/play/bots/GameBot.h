// The player of a match-three level. It finds the board's cells on the screen; playing the level is still to come.
#pragma once

#include "play/Bot.h"

namespace Play {

class GameBot : public Bot {
public:
    /// Does nothing yet, so that the frame simply runs.
    void act(Driver& /*game*/) override {}
    std::optional<Vec2> cellCenter(Vec2i cell) const override;
};

} // namespace Play
