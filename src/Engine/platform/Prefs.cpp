/*
 * Keeps typed settings in a map that is read from XML at first use and written back when something
 * has changed. Getters and setters both go through one accessor that loads the file if needed, and
 * the setters raise a flag that saving lowers. The data folder must be open before the first
 * access, since the file's path is built from it.
 */
#include "Engine/platform/Prefs.h"

#include <fmt/core.h>

#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"

namespace Engine::Prefs {

namespace {

struct Setting {
    /// "string", "int" or "float", which is also its element's name.
    std::string kind;
    // Held as text whatever the kind, and parsed again at each read.
    std::string value;
    bool operator==(const Setting&) const = default;
};
using Settings = std::map<std::string, Setting, std::less<>>;

// Empty means not read yet, which differs from a map that was read and holds no settings.
std::optional<Settings> loaded;
bool changed = false;

std::filesystem::path file() { return Files::dataFolder() / "settings.xml"; }

Settings readFile() {
    std::error_code error;
    if (!std::filesystem::exists(file(), error)) return {};

    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(file().c_str());
    // A damaged file is moved away before the empty map is returned, so the next save does not
    // write over it.
    if (!result || !document.child("settings")) {
        Files::setAside(file(), result ? "it holds no settings" : result.description());
        return {};
    }
    Settings settings;
    // The element's name becomes the kind. When a key occurs twice, the later entry wins.
    for (const pugi::xml_node entry : document.child("settings"))
        settings[entry.attribute("key").value()] = {entry.name(), entry.attribute("value").value()};
    // Nodes without a name, such as loose text between the elements, are no settings.
    std::erase_if(settings, [](const auto& entry) { return entry.second.kind.empty(); });
    return settings;
}

Settings& all() {
    if (!loaded) loaded = readFile();
    return *loaded;
}

// The pointer leads into the map, so it holds until that entry is changed or removed, or the
// settings are reloaded. A value stored as "int" is not found when asked for as "string".
const std::string* find(std::string_view key, std::string_view kind) {
    const auto found = all().find(key);
    return found != all().end() && found->second.kind == kind ? &found->second.value : nullptr;
}

void set(std::string_view key, Setting setting) {
    Setting& stored = all()[std::string(key)];
    // The comparison has to come before the move. Setting an equal value leaves the flag alone,
    // and so causes no write; a new key starts with an empty kind and therefore differs.
    changed |= stored != setting;
    stored = std::move(setting);
}

} // namespace

std::string getString(std::string_view key, std::string_view fallback) {
    const std::string* value = find(key, "string");
    return value ? *value : std::string(fallback);
}

int getInt(std::string_view key, int fallback) {
    const std::string* value = find(key, "int");
    // Text that does not parse as a number gives the fallback too.
    return value ? tryParseInt(*value).value_or(fallback) : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const std::string* value = find(key, "float");
    return value ? tryParseFloat(*value).value_or(fallback) : fallback;
}

bool has(std::string_view key) { return all().contains(key); }

void setString(std::string_view key, std::string value) { set(key, {"string", std::move(value)}); }
void setInt(std::string_view key, int value) { set(key, {"int", std::to_string(value)}); }
// fmt picks the shortest text that reads back as the same float: 0.1f is stored as "0.1".
void setFloat(std::string_view key, float value) { set(key, {"float", fmt::format("{}", value)}); }

void remove(std::string_view key) { changed |= all().erase(std::string(key)) > 0; }

void clear() {
    all().clear();
    changed = true;
}

void save() {
    // This makes the call in every frame cheap: without a change, nothing is built or written.
    if (!std::exchange(changed, false)) return;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    // The map is sorted by key, so equal settings give the same file whatever order they were set
    // in.
    for (const auto& [key, setting] : all()) {
        pugi::xml_node entry = root.append_child(setting.kind.c_str());
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = setting.value.c_str();
    }
    std::ostringstream text;
    document.save(text);
    Files::write(file(), text.view());
}

void reload() {
    loaded.reset();
    // Unsaved changes are dropped with the map, so there is nothing left for the next save to
    // write.
    changed = false;
}

} // namespace Engine::Prefs
