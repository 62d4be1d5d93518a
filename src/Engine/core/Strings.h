// Text helpers. All text is UTF-8; numbers are read strictly and without the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Blanks around the number and a leading sign are allowed; anything else yields nothing.
std::optional<int> tryParseInt(std::string_view text);
std::optional<int64_t> tryParseLong(std::string_view text);
std::optional<float> tryParseFloat(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> tryParseBool(std::string_view text);

/// These throw `ParseError`, quoting the text.
int parseInt(std::string_view text);
float parseFloat(std::string_view text);
bool parseBool(std::string_view text);

std::string_view trim(std::string_view text);
/// Keeps empty pieces: "a,,b" gives three and "" gives one.
std::vector<std::string> split(std::string_view text, char separator);
/// Splits at any of `separators` and drops empty pieces.
std::vector<std::string> splitNonEmpty(std::string_view text, std::string_view separators = " \t\r\n");
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace Engine
