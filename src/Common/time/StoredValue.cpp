/*
 * Reads and writes single settings, with a fallback for what is absent or damaged. Writers must
 * call `DataPersist::save` themselves, which lets them flush several values at once.
 */
#include "Common/time/StoredValue.h"

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Ox/data/DataPersist.h"

namespace Common::StoredValue {

Engine::DateTime readDate(std::string_view key, Engine::DateTime fallback) {
    const std::string text = Ox::DataPersist::getString(key);
    // An absent value is normal, as on a first start, so it is not logged.
    if (text.empty()) return fallback;
    if (const std::optional<Engine::DateTime> moment = Engine::DateTime::parse(text)) return *moment;
    Engine::Log::warning("the stored {} \"{}\" is no date; it is taken as {}", key, text, fallback.toString());
    return fallback;
}

void writeDate(std::string_view key, Engine::DateTime moment) { Ox::DataPersist::setString(key, moment.toString()); }

int readInt(std::string_view key, int fallback) {
    // Only a parse error becomes the fallback; other exceptions reach the caller.
    try {
        return Ox::DataPersist::getInt(key, fallback);
    } catch (const Engine::ParseError& e) {
        Engine::Log::warning("the stored {} is damaged ({}); it is taken as {}", key, e.what(), fallback);
        return fallback;
    }
}

} // namespace Common::StoredValue
