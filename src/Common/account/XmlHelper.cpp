/*
 * Reads one whole number from a save file, where a bad element costs that value alone and not the
 * load.
 */
#include "Common/account/XmlHelper.h"

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"

namespace Common::XmlHelper {

int readInt(pugi::xml_node parent, const char* name, int fallback) {
    const pugi::xml_node element = parent.child(name);
    if (!element) return fallback;
    const std::string_view text = element.text().get();
    // Tests the optional, not the number, so a stored 0 is returned.
    if (const std::optional<int> number = Engine::tryParseInt(text)) return *number;
    Engine::Log::warning("<{}> holds \"{}\", which is no whole number; it stays {}", name, text, fallback);
    return fallback;
}

} // namespace Common::XmlHelper
