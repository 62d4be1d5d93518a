/*
 * Parses numbers and booleans, cuts and replaces text, and converts between UTF-8 and code points.
 * The number parsers share one strict template that yields nothing on failure, and the throwing
 * versions wrap those results with a message. Decoding takes one character at a time off the front
 * of a view until it is empty.
 */
#include "Engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;

template <class Number>
std::optional<Number> tryParse(std::string_view text) {
    text = trim(text);
    // from_chars does not accept a plus sign, so one is dropped here; "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early means trailing text, as in "12px" or "3.5" read as an int. from_chars accepts
    // "inf" and "nan", so those are refused separately.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Value>
Value orThrow(std::optional<Value> value, std::string_view text, std::string_view kind) {
    if (!value) throw ParseError(fmt::format("\"{}\" is not {}", text, kind));
    return *value;
}

/// Takes one character off the front of `text`.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the sequence length: 0 for ASCII, while 1 marks a stray
    // continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text` and starts the next character: E2 82 41 gives U+FFFD
        // and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : Replacement;
}

} // namespace

std::optional<int> tryParseInt(std::string_view text) { return tryParse<int>(text); }
std::optional<int64_t> tryParseLong(std::string_view text) { return tryParse<int64_t>(text); }
std::optional<float> tryParseFloat(std::string_view text) { return tryParse<float>(text); }
std::optional<double> tryParseDouble(std::string_view text) { return tryParse<double>(text); }

std::optional<bool> tryParseBool(std::string_view text) {
    const auto spells = [&](std::string_view word) {
        // Setting bit 0x20 turns an upper-case ASCII letter into its lower-case form, so "TRUE"
        // matches.
        return std::ranges::equal(trim(text), word, [](char given, char lower) { return (given | 0x20) == lower; });
    };
    if (spells("true")) return true;
    if (spells("false")) return false;
    return std::nullopt;
}

int parseInt(std::string_view text) { return orThrow(tryParseInt(text), text, "a whole number"); }
float parseFloat(std::string_view text) { return orThrow(tryParseFloat(text), text, "a number"); }
bool parseBool(std::string_view text) { return orThrow(tryParseBool(text), text, "true or false"); }

// The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> splitNonEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos; substr cuts the length to what is left, and the next
        // search from npos ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position and the loop might never end.
    if (from.empty()) return text;
    // Moving past the inserted text keeps it from being searched again, so replacing "a" with "aa"
    // ends.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        // Counts the continuation bytes. U+20AC has 2, so the lead is 0xE0 | 2 = E2, followed by
        // 82 and AC.
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        const char32_t lead = following == 0 ? 0 : 0xFF80 >> following;
        bytes += static_cast<char>(lead | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

} // namespace Engine
