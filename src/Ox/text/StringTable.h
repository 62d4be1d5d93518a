// Every text that the player reads, by key, in the selected language.
#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "Ox/table/Workbook.h"

namespace Ox {

namespace StringTable {

using Texts = std::map<std::string, std::string, std::less<>>;
/// By language name: the header text of a language column.
using Languages = std::map<std::string, Texts, std::less<>>;

/// Every text loaded so far, for the whole process.
Languages& data();
/// Adds each language's texts to `data`. Keys must be unique across all string files: a key that the language
/// has already throws a `TableError` naming `origin`.
void merge(const Languages& parsed, std::string_view origin);

/// Empty until a language is selected.
const std::string& currentTableName();
/// Throws, and keeps the present selection, when no table has that language.
void setCurrentTableName(const std::string& tableName);

/// A missing key yields the empty text and is logged as an error, since it is a fault of the content.
/// Throws before a language is selected.
std::string get(std::string_view key);

/// A named gap in a text and what fills it.
struct Field {
    template <class Value>
    Field(std::string gap, const Value& filling) : name(std::move(gap)), value(fmt::format("{}", filling)) {}

    std::string name;
    std::string value;
};
/// `get("GetAward_Coin", {{"Count", 200}})` fills every "{Count}".
std::string get(std::string_view key, std::initializer_list<Field> fields);

} // namespace StringTable

namespace StringTableLoader {
/// Keys stand in column `idIdx`, and each later column is the language that row `headerIdx` names. The texts
/// begin at row 3 whatever `headerIdx` is; a row without a key is skipped, and of one key twice the later wins.
StringTable::Languages parse(const Grid& table, int headerIdx, int idIdx);
} // namespace StringTableLoader

} // namespace Ox
