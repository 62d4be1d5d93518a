#include "play/bots/SimBot.h"

namespace Play {
namespace {

/// What a player answers first: a bill is money at hand, a dish keeps a customer's patience, an order starts it all.
constexpr std::string_view Bubbles[] = {"Bubble/PayCall/Frame", "Bubble/FoodTake/Frame", "Bubble/DiningCall/Frame",
                                        "Bubble/Rubbish/Frame"};
/// A player's pause between two taps, in seconds.
constexpr double TapPause = 0.3;
constexpr double IdlePause = 0.5;

} // namespace

void SimBot::act(Driver& game) {
    for (const std::string_view bubble : Bubbles)
        for (const NodeRef& button : game.findAll(bubble))
            if (game.canTap(button)) {
                game.tap(button);
                game.wait(TapPause);
                return;
            }
    game.wait(IdlePause);
}

} // namespace Play
