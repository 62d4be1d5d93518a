/*
 * Turns the text attributes of a markup element into typed values, and bad ones into a
 * `ContentError` that names the place and the tag. A reader such as `number` fetches the text,
 * parses it and passes the result through `expect`, which fails when parsing gave nothing.
 * Fetching goes through `read`, which marks the attribute, and `rejectUnread` later fails on one
 * that nobody fetched, so it belongs after the last reader.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "Engine/core/Markup.h"
#include "Engine/core/Strings.h"

namespace Engine {

namespace {

template <class Value>
Value expect(const Element& element, std::string_view name, std::optional<Value> value, std::string_view kind) {
    // `fail` throws, so the dereference below is reached only when there is a value.
    if (!value) element.fail(fmt::format("{}=\"{}\" is not {}", name, element.string(name), kind));
    return *std::move(value);
}

std::optional<bool> tryParseFlag(std::string_view text) {
    if (text == "0" || text == "1") return text == "1";
    return tryParseBool(text);
}

} // namespace

std::optional<Color> tryParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // One hex digit per channel for "#rgb" and "#rgba", two for "#rrggbb" and "#rrggbbaa". Five
    // characters pick two digits and then fail the length test.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    // With three channels given, the fourth keeps its value from `White`.
    Color color = White;
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        // The end pointer shows that every digit of the channel was hexadecimal; "1g" stops early
        // and is refused.
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits)
            return std::nullopt;
        // Both forms reach the full range: "f" is 15/15 and "ff" is 255/255, each 1.
        color[channel] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return color;
}

std::optional<std::vector<float>> tryParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& piece : splitNonEmpty(text, ", \t\r\n")) {
        const auto number = tryParseFloat(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

const Element::Attribute* Element::read(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return nullptr;
    found->read = true;
    return &*found;
}

// Does not mark the attribute as read, so testing for one without fetching it still lets
// `rejectUnread` complain.
bool Element::has(std::string_view name) const {
    return std::ranges::find(attributes, name, &Attribute::name) != attributes.end();
}

void Element::set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found != attributes.end())
        found->value = std::move(value);
    else
        attributes.push_back({std::string(name), std::move(value)});
}

std::string Element::required(std::string_view name) const {
    if (!has(name)) fail(fmt::format("the attribute \"{}\" is missing", name));
    return string(name);
}

std::string Element::string(std::string_view name, std::string_view fallback) const {
    const Attribute* attribute = read(name);
    return attribute ? attribute->value : std::string(fallback);
}

// The fallback stands in only for a missing attribute; one that is present but malformed fails.
float Element::number(std::string_view name, float fallback) const {
    return has(name) ? expect(*this, name, tryParseFloat(string(name)), "a number") : fallback;
}

int Element::integer(std::string_view name, int fallback) const {
    return has(name) ? expect(*this, name, tryParseInt(string(name)), "a whole number") : fallback;
}

bool Element::flag(std::string_view name, bool fallback) const {
    return has(name) ? expect(*this, name, tryParseFlag(string(name)), "true or false") : fallback;
}

std::vector<float> Element::numbers(std::string_view name) const {
    return expect(*this, name, tryParseNumbers(string(name)), "a list of numbers");
}

Vec2 Element::vec2(std::string_view name, Vec2 fallback) const {
    if (!has(name)) return fallback;
    const std::vector<float> n = numbers(name);
    if (n.empty() || n.size() > 2) fail(fmt::format("{} takes one or two numbers", name));
    // A single number is both front and back, so "3" gives {3, 3} and "3 5" gives {3, 5}.
    return {n.front(), n.back()};
}

Vec3 Element::vec3(std::string_view name, Vec3 fallback) const {
    if (!has(name)) return fallback;
    switch (const std::vector<float> n = numbers(name); n.size()) {
    case 1: return Vec3(n[0]);
    // Two numbers leave the depth to the caller's fallback, while a single one fills all three
    // parts.
    case 2: return {n[0], n[1], fallback.z};
    case 3: return {n[0], n[1], n[2]};
    default: fail(fmt::format("{} takes one to three numbers", name));
    }
}

Insets Element::insets(std::string_view name, Insets fallback) const {
    if (!has(name)) return fallback;
    switch (const std::vector<float> n = numbers(name); n.size()) {
    case 1:
    // "4 8" becomes 4, 8, 4, 8, and "4" becomes four times 4.
    case 2: return {n.front(), n.back(), n.front(), n.back()};
    case 4: return {n[0], n[1], n[2], n[3]};
    default: fail(fmt::format("{} takes one, two or four numbers", name));
    }
}

Color Element::color(std::string_view name, Color fallback) const {
    return has(name) ? expect(*this, name, tryParseColor(string(name)), "a colour") : fallback;
}

// The result is a position in `names`, so the caller's list must keep the order that its use of
// the number expects.
int Element::indexIn(std::string_view name, std::initializer_list<std::string_view> names) const {
    const std::string value = string(name);
    const auto found = std::ranges::find(names, value);
    if (found == names.end()) fail(fmt::format("{}=\"{}\" is none of: {}", name, value, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void Element::fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: <{}>: {}", where, tag, problem));
}

void Element::rejectUnread() const {
    for (const Attribute& attribute : attributes)
        if (!attribute.read) fail(fmt::format("unknown attribute \"{}\"", attribute.name));
}

} // namespace Engine
