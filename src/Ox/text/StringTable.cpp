/*
 * Keeps the texts of all languages and looks them up in the selected one.
 * `StringTableLoader::parse` turns a grid into texts by language, `merge` adds them to the
 * process-wide `data`, `setCurrentTableName` picks a language, and after that `get` works. Data
 * and selection are shared statics without a lock.
 */
#include "Ox/text/StringTable.h"

#include <stdexcept>

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"

namespace Ox {

namespace {

struct Selection {
    std::string name;
    // Points into `data`, and is null until a language is selected. Map entries stay put when
    // others are added, so later merges are seen through it; removing the selected language would
    // leave it dangling.
    const StringTable::Texts* texts = nullptr;
};

Selection& selection() {
    static Selection selected;
    return selected;
}

/// The row at which the texts begin, wherever the header stands.
constexpr size_t FirstTextRow = 3;

} // namespace

StringTable::Languages& StringTable::data() {
    static Languages all;
    return all;
}

void StringTable::merge(const Languages& parsed, std::string_view origin) {
    for (const auto& [language, texts] : parsed) {
        // Creates the language on first sight. Texts added before a duplicate throws stay in
        // `data`.
        Texts& known = data()[language];
        for (const auto& [key, text] : texts) {
            if (!known.emplace(key, text).second)
                throw TableError(
                    fmt::format("{}: the key \"{}\" of {} is in an earlier string file too", origin, key, language));
        }
    }
}

const std::string& StringTable::currentTableName() { return selection().name; }

void StringTable::setCurrentTableName(const std::string& tableName) {
    const auto found = data().find(tableName);
    // The lookup comes before the assignment, so a failed switch leaves the old selection whole.
    if (found == data().end())
        throw std::out_of_range(fmt::format("no string file has the language \"{}\"", tableName));
    selection() = {tableName, &found->second};
}

std::string StringTable::get(std::string_view key) {
    const Texts* texts = selection().texts;
    if (!texts)
        throw std::logic_error(fmt::format("the text \"{}\" was asked for before a language was selected", key));
    const auto found = texts->find(key);
    if (found != texts->end()) return found->second;
    Engine::Log::error("there is no text \"{}\" in {}", key, selection().name);
    return {};
}

std::string StringTable::get(std::string_view key, std::initializer_list<Field> fields) {
    std::string text = get(key);
    // Fields are filled in order, each over the result of the one before, so a value that contains
    // a later field's "{name}" is filled as well.
    for (const Field& field : fields) text = Engine::replaceAll(std::move(text), "{" + field.name + "}", field.value);
    return text;
}

StringTable::Languages StringTableLoader::parse(const Grid& table, int headerIdx, int idIdx) {
    StringTable::Languages result;
    if (headerIdx < 0 || static_cast<size_t>(headerIdx) >= table.size())
        throw TableError(fmt::format("a string table of {} rows has no header row {}", table.size(), headerIdx));
    const std::vector<std::string>& header = table[static_cast<size_t>(headerIdx)];
    const auto idColumn = static_cast<size_t>(idIdx);

    for (size_t row = FirstTextRow; row < table.size(); ++row) {
        const std::vector<std::string>& cells = table[row];
        // `at` throws `std::out_of_range` when a row ends before the key column, or when `idIdx`
        // is negative and the cast made it huge.
        const std::string& key = cells.at(idColumn);
        if (key.empty()) continue;
        // With `idIdx` 0, header "Key", "A", "B" and row "OK", "x", "y", this stores x under A and
        // y under B. Empty cells are stored too, so `get` finds them and logs nothing.
        for (size_t column = idColumn + 1; column < cells.size(); ++column)
            result[header.at(column)][key] = cells[column];
    }
    return result;
}

} // namespace Ox
