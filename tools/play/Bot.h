// Players for the `autoplay` and `swap` commands: one per scene, listed in bots/Bots.cpp.
#pragma once

#include <memory>
#include <optional>

#include "play/Driver.h"

namespace Play {

/// A bot may read what a player could see, and acts by pointer events alone.
class Bot {
public:
    virtual ~Bot() = default;

    /// Does one sensible thing, or waits a moment. The scene may have changed when it returns.
    virtual void act(Driver& game) = 0;
    /// The centre of a board cell in canvas world space, in scenes that have a board.
    virtual std::optional<Vec2> cellCenter(Vec2i /*cell*/) const { return std::nullopt; }
};

/// A new bot for the named scene, or null when there is nothing to do there but wait.
std::unique_ptr<Bot> makeBot(std::string_view scene);

} // namespace Play
