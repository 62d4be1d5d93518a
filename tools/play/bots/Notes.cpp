/*
 * Turns the plan's and the journal's notes into lines of text and back. On the way out both sets
 * of figures share one page under their own prefixes, printed as key, space, figure. On the way in
 * the page is parsed whole, then divided by prefix, and each side recalls its part with the prefix
 * taken off. A failure to read, parse or write is thrown.
 */
#include "play/bots/Notes.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "play/bots/Journal.h"
#include "play/bots/Plan.h"

namespace Play::Notes {
namespace {

/// The part of every key that says whose it is.
constexpr std::string_view PlanPrefix = "plan.";
constexpr std::string_view JournalPrefix = "journal.";

Page parse(const std::string& text, const std::filesystem::path& file) {
    Page page;
    int number = 0;
    for (const std::string& whole : Engine::split(text, '\n')) {
        ++number;
        const std::string_view line = Engine::trim(whole);
        if (line.empty()) continue;
        // Keys may hold anything but a line break, so the figure is what follows the last space.
        const size_t space = line.rfind(' ');
        double value = 0;
        const char* end = line.data() + line.size();
        // The figure must run to the end of the line: "plan.saving 1" gives the key plan.saving
        // and 1, while "plan.saving 1x" or a line without a space throws.
        if (space == std::string_view::npos || std::from_chars(line.data() + space + 1, end, value).ptr != end)
            throw std::runtime_error(fmt::format("{}:{}: expected a name and a figure", file.string(), number));
        page.insert_or_assign(std::string(line.substr(0, space)), value);
    }
    return page;
}

/// The lines of the page whose keys start with `prefix`, without it.
Page part(const Page& page, std::string_view prefix) {
    Page found;
    for (const auto& [key, value] : page)
        if (key.starts_with(prefix)) found.emplace(key.substr(prefix.size()), value);
    return found;
}

void add(Page& page, std::string_view prefix, const Page& from) {
    for (const auto& [key, value] : from) page.insert_or_assign(std::string(prefix) + key, value);
}

} // namespace

void read(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return;
    const auto text = Engine::Files::read(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    const Page page = parse(*text, file);
    // Parsing is over by now, so a malformed line throws before the plan or the journal has
    // changed.
    Plan::recall(part(page, PlanPrefix));
    Journal::recall(part(page, JournalPrefix));
}

void write(const std::filesystem::path& file) {
    Page page;
    add(page, PlanPrefix, Plan::notes());
    add(page, JournalPrefix, Journal::notes());
    std::string text;
    // The default format prints a double in the shortest form that reads back to the same value.
    for (const auto& [key, value] : page) text += fmt::format("{} {}\n", key, value);
    if (!Engine::Files::write(file, text)) throw std::runtime_error("cannot write " + file.string());
}

} // namespace Play::Notes
