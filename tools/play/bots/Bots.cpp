#include "play/Bot.h"
#include "play/bots/GameBot.h"

namespace Play {

std::unique_ptr<Bot> makeBot(std::string_view scene) {
    if (scene == "Game") return std::make_unique<GameBot>();
    return nullptr;
}

} // namespace Play
