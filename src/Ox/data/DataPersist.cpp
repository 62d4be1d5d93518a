/*
 * Stores small values by key and sends each DataPersist call to one of two backends, chosen by
 * `mode` at the moment of the call. The file backend keeps its entries as text in one map in
 * memory: setters change that map, getters convert from it, and only save and load touch the disk,
 * through XmlFile. Load before the first save, because save writes the map alone and entries that
 * exist only in the old file are lost.
 */
#include "Ox/data/DataPersist.h"

#include <fmt/core.h>
#include <tsl/ordered_map.h>

#include <charconv>

#include "Engine/core/Strings.h"
#include "Engine/platform/Prefs.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/data/XmlFile.h"

namespace Ox {

namespace {

// Built on first use, so it is ready even for a caller that runs during static initialisation. The
// ordered map keeps insertion order, which is also the order of items in the saved file.
tsl::ordered_map<std::string, std::string>& fileData() {
    static tsl::ordered_map<std::string, std::string> data;
    return data;
}

// Null means a missing key, which differs from a stored empty text. The pointer leads into the
// map, so use it before the next set.
const std::string* stored(std::string_view key) {
    const auto found = fileData().find(std::string(key));
    return found == fileData().end() ? nullptr : &found->second;
}

bool inPrefs() { return DataPersist::mode == DataPersist::Mode::Mode_PlatformPrefs; }

} // namespace

std::string DataPersist_File::path() { return PathHelper::GetPersistentDataPath() + "user/defualt.xml"; }

std::string DataPersist_File::getString(std::string_view key, std::string_view fallback) {
    const std::string* value = stored(key);
    return value ? *value : std::string(fallback);
}

int DataPersist_File::getInt(std::string_view key, int fallback) {
    const std::string* value = stored(key);
    return value ? Engine::parseInt(*value) : fallback;
}

uint64_t DataPersist_File::getUInt64(std::string_view key, uint64_t fallback) {
    const std::string* value = stored(key);
    if (!value) return fallback;
    const std::string_view digits = Engine::trim(*value);
    uint64_t number = 0;
    // The whole trimmed text must be digits: "42" gives 42, while "42x" stops early, "-1" and an
    // empty text do not start a number, and 18446744073709551616 is one too large; these four
    // throw.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size())
        throw Engine::ParseError(fmt::format("\"{}\" is not an unsigned whole number", *value));
    return number;
}

float DataPersist_File::getFloat(std::string_view key, float fallback) {
    const std::string* value = stored(key);
    return value ? Engine::parseFloat(*value) : fallback;
}

void DataPersist_File::setString(std::string_view key, std::string value) {
    fileData()[std::string(key)] = std::move(value);
}
void DataPersist_File::setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }
// The shortest text that reads back as the same float, so 0.1f is stored as "0.1".
void DataPersist_File::setFloat(std::string_view key, float value) { setString(key, fmt::format("{}", value)); }

void DataPersist_File::save() {
    XmlFile::save(path(), [](pugi::xml_node root) {
        for (const auto& [key, value] : fileData()) {
            pugi::xml_node item = root.append_child("Item");
            item.append_attribute("k") = key.c_str();
            item.append_attribute("v") = value.c_str();
        }
    });
}

void DataPersist_File::load() {
    // If a key occurs twice, the later entry wins. A missing attribute reads as an empty text, not
    // as an error.
    XmlFile::load(path(), [](pugi::xml_node root) {
        // Every entry counts, whatever a hand-edited file named it.
        for (const pugi::xml_node item : root.children())
            if (item.type() == pugi::node_element)
                fileData()[item.attribute("k").value()] = item.attribute("v").value();
    });
}

std::string DataPersist::getString(std::string_view key, std::string_view fallback) {
    return inPrefs() ? Engine::Prefs::getString(key, fallback) : DataPersist_File::getString(key, fallback);
}
int DataPersist::getInt(std::string_view key, int fallback) {
    return inPrefs() ? Engine::Prefs::getInt(key, fallback) : DataPersist_File::getInt(key, fallback);
}
float DataPersist::getFloat(std::string_view key, float fallback) {
    return inPrefs() ? Engine::Prefs::getFloat(key, fallback) : DataPersist_File::getFloat(key, fallback);
}

void DataPersist::setString(std::string_view key, std::string value) {
    inPrefs() ? Engine::Prefs::setString(key, std::move(value)) : DataPersist_File::setString(key, std::move(value));
}
void DataPersist::setInt(std::string_view key, int value) {
    inPrefs() ? Engine::Prefs::setInt(key, value) : DataPersist_File::setInt(key, value);
}
void DataPersist::setFloat(std::string_view key, float value) {
    inPrefs() ? Engine::Prefs::setFloat(key, value) : DataPersist_File::setFloat(key, value);
}

void DataPersist::save() { inPrefs() ? Engine::Prefs::save() : DataPersist_File::save(); }
// Only the file backend has a map to fill; with the device's settings this does nothing.
void DataPersist::load() {
    if (!inPrefs()) DataPersist_File::load();
}

} // namespace Ox
