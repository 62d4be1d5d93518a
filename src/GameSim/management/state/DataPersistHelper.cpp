/*
 * Packs ordered maps and sets into one delimited string per settings key and unpacks them again.
 * Nothing is escaped, so names, values and items must not contain the separators: comma and bar
 * for maps, comma for sets. Integer maps are read through the string overload and converted
 * afterwards.
 */
#include "GameSim/management/state/DataPersistHelper.h"

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "Ox/data/DataPersist.h"
#include "Ox/table/SimpleParsers.h"

namespace GameSim::DataPersistHelper {
namespace {

template <class Value>
void writeMap(const std::string& key, const tsl::ordered_map<std::string, Value>& map) {
    std::string text;
    for (const auto& [name, value] : map) text += fmt::format("{},{}|", name, value);
    Ox::DataPersist::setString(key, text);
}

} // namespace

void read(const std::string& key, tsl::ordered_map<std::string, std::string>& map) {
    Ox::SimpleStringKvParser::parse(Ox::DataPersist::getString(key), "|", ",",
                                    [&](const std::string& name, const std::string& value) { map[name] = value; });
}

void read(const std::string& key, tsl::ordered_map<std::string, int>& map) {
    tsl::ordered_map<std::string, std::string> texts;
    read(key, texts);
    // A name already in the map takes the stored number; names that the setting lacks stay as they
    // are.
    for (const auto& [name, text] : texts) map[name] = Engine::parseInt(text);
}

void read(const std::string& key, tsl::ordered_set<std::string>& set) {
    // Each item is written with a comma after it, so the empty piece behind the last one has to be
    // dropped: "a,b," gives a and b.
    for (const std::string& item : Engine::splitNonEmpty(Ox::DataPersist::getString(key), ",")) set.insert(item);
}

void write(const std::string& key, const tsl::ordered_map<std::string, std::string>& map) { writeMap(key, map); }

void write(const std::string& key, const tsl::ordered_map<std::string, int>& map) { writeMap(key, map); }

void write(const std::string& key, const tsl::ordered_set<std::string>& set) {
    std::string text;
    for (const std::string& item : set) text += item + ",";
    Ox::DataPersist::setString(key, text);
}

} // namespace GameSim::DataPersistHelper
