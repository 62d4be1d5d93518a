/*
 * Gathers errors and exceptions from the engine's log into one text and mirrors it to an input
 * field. `exe` subscribes `handler`, which puts each entry in front of `sb`, trims the end and
 * refreshes `output`; `clear` ends the subscription but keeps the text.
 */
#include "GameMt/view/level/ExceptionHandler.h"

#include <fmt/core.h>

#include <utility>

namespace GameMt::ExceptionHandler {

namespace {

int listener = 0;

// UTF-8 continuation bytes have the form 10xxxxxx, so the bytes E4 B8 AD count as one character.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

size_t characterCount(const std::string& text) {
    size_t count = 0;
    for (const char byte : text)
        if (!continuesCharacter(byte)) ++count;
    return count;
}

/// The whole of the last character goes, never a part of one, since entries carry Chinese text.
void dropLastCharacter(std::string& text) {
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

} // namespace

void exe() {
    // Dropping the old listener first keeps a second call from hearing each entry twice.
    clear();
    listener = Engine::Log::addListener(
        [](const Engine::Log::Entry& entry) { handler(entry.message, entry.trace, entry.level); });
}

void clear() {
    if (listener) Engine::Log::removeListener(std::exchange(listener, 0));
}

bool subscribed() { return listener != 0; }

void handler(const std::string& condition, const std::string& stackTrace, Engine::Log::Level type) {
    if (type != Engine::Log::Level::Error && type != Engine::Log::Level::Exception) return;
    sb.insert(0, fmt::format("{}\n{}\n\n", condition, stackTrace));
    if (characterCount(sb) > TrimAboveCharacters) dropLastCharacter(sb);
    if (output) output->setText(sb);
}

} // namespace GameMt::ExceptionHandler
