/*
 * Turns a scene's exact, case-sensitive name into a fresh bot that the caller owns.
 */
#include "play/Bot.h"
#include "play/bots/GameBot.h"
#include "play/bots/MapBot.h"
#include "play/bots/MergeBot.h"
#include "play/bots/SimBot.h"
#include "play/bots/TitleBot.h"

namespace Play {

std::unique_ptr<Bot> makeBot(std::string_view scene) {
    if (scene == "Game") return std::make_unique<GameBot>();
    if (scene == "GameSim") return std::make_unique<SimBot>();
    if (scene == "GameMerge") return std::make_unique<MergeBot>();
    // Constructing this bot already calls Plan::cameBack, and destroying it calls Plan::leftMap.
    if (scene == "Home") return std::make_unique<MapBot>();
    if (scene == "Loading") return std::make_unique<TitleBot>();
    // Any other name gives null, to be checked before use.
    return nullptr;
}

} // namespace Play
