// Every text that the player reads, by key, in the selected language.
#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ox {

namespace StringTable {

using Texts = std::map<std::string, std::string, std::less<>>;
/// By language name.
using Languages = std::map<std::string, Texts, std::less<>>;

Languages& data();
/// Empty until a language is selected.
const std::string& currentTableName();
/// Throws when no table has that language.
void setCurrentTableName(const std::string& tableName);

bool has(std::string_view key);
/// A missing key is logged as an error and yields the empty text. Throws before a language is selected.
std::string get(std::string_view key);
/// For a cell that may hold a key or the words themselves.
std::string resolve(std::string_view keyOrText);

/// A named gap in a text and what fills it.
struct Field {
    template <class Value>
    Field(std::string gap, const Value& filling) : name(std::move(gap)), value(fmt::format("{}", filling)) {}

    std::string name;
    std::string value;
};
/// `get("GetAward_Coin", {{"Count", 200}})` fills every "{Count}".
std::string get(std::string_view key, std::initializer_list<Field> fields);
/// Fills "{0}", "{1}" and so on.
template <class... Values>
std::string format(std::string_view key, const Values&... values) {
    int position = 0;
    return get(key, {Field(std::to_string(position++), values)...});
}

} // namespace StringTable

namespace StringTableLoader {
/// Keys stand in column `idIdx`, and each later column is the language that row `headerIdx` names.
StringTable::Languages parse(const std::vector<std::vector<std::string>>& table, int headerIdx, int idIdx);
} // namespace StringTableLoader

} // namespace Ox
