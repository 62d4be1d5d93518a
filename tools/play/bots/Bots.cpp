#include "play/Bot.h"

namespace Play {

std::unique_ptr<Bot> makeBot(std::string_view /*scene*/) { return nullptr; }

} // namespace Play
