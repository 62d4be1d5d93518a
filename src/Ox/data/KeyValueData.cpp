/*
 * Converts between the typed maps of KeyValueData and an XML document with one section per map.
 * Parse first indexes the sections by name, then reads each known one into its map; unknown
 * sections are ignored and missing ones leave their map alone. Save walks the maps in the same
 * order and writes the shape that Parse expects, so a section's name and its conversion must be
 * changed on both sides together. Load and Save add the file access around this, and Load puts the
 * file's path in front of a parse error.
 */
#include "Ox/data/KeyValueData.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <unordered_map>

#include "Engine/core/Strings.h"
#include "Ox/data/FileStringIO.h"

namespace Ox {

namespace {

using Dict = KeyValueData::Dict;
using Sections = std::unordered_map<std::string_view, pugi::xml_node>;

// A missing attribute gives an empty key, so such entries share one slot and the last of them
// stays.
std::string key(pugi::xml_node entry) { return entry.attribute("key").value(); }
// The view points into the parsed document and must not outlive it; whoever stores the value has
// to copy it.
std::string_view val(pugi::xml_node entry) { return entry.attribute("val").value(); }

/// Skips text and comments, which a hand-edited file may hold between entries.
template <class Each>
void forElements(pugi::xml_node parent, Each each) {
    for (const pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element) each(child);
}

// A repeated key keeps its first position but takes the last value.
Dict readDict(pugi::xml_node dict) {
    Dict pairs;
    forElements(dict, [&](pugi::xml_node pair) { pairs[key(pair)] = val(pair); });
    return pairs;
}

template <class Each>
void forSection(const Sections& sections, std::string_view name, Each each) {
    if (const auto section = sections.find(name); section != sections.end()) forElements(section->second, each);
}

// Overwrites entry by entry, so keys that the document does not name keep their values. If
// `convert` throws, the entries read before it stay in the map.
template <class Value, class Convert>
void readScalars(const Sections& sections, std::string_view name, KeyValueData::Map<Value>& into, Convert convert) {
    forSection(sections, name, [&](pugi::xml_node entry) { into[key(entry)] = convert(val(entry)); });
}

double parseDouble(std::string_view text) {
    if (const std::optional<double> number = Engine::tryParseDouble(text)) return *number;
    // The strict reader refuses what the writer makes of an infinite or undefined number, but it must read back.
    double special = 0;
    // Lets through only what is neither finite nor followed by more text: "inf", "-inf" and "nan"
    // are accepted, while "1e999" reports an out-of-range error and "12x" leaves a rest, so both
    // throw if they get this far.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), special);
    if (error == std::errc() && end == text.data() + text.size() && !std::isfinite(special)) return special;
    throw Engine::ParseError(fmt::format("\"{}\" is not a number", text));
}

void appendPair(pugi::xml_node parent, const std::string& key, const std::string& value) {
    pugi::xml_node pair = parent.append_child("kv");
    pair.append_attribute("key") = key.c_str();
    pair.append_attribute("val") = value.c_str();
}

void appendDict(pugi::xml_node parent, const Dict& dict) {
    for (const auto& [key, value] : dict) appendPair(parent, key, value);
}

template <class Value, class Write>
void writeSection(pugi::xml_node root, const char* name, const KeyValueData::Map<Value>& map, Write write) {
    // An empty map writes no section, and reading a missing section changes nothing, so the two
    // match.
    if (map.empty()) return;
    pugi::xml_node section = root.append_child(name);
    for (const auto& [key, value] : map) write(section, key, value);
}

template <class Value, class ToText>
void writeScalars(pugi::xml_node root, const char* name, const KeyValueData::Map<Value>& map, ToText toText) {
    writeSection(root, name, map, [&](pugi::xml_node section, const std::string& key, const Value& value) {
        appendPair(section, key, toText(value));
    });
}

// The outer element of a nested value: it holds the map's key, and its children hold the content.
// An empty list still gets one and so reads back as an empty list, not as a missing key.
pugi::xml_node appendKeyed(pugi::xml_node section, const char* name, const std::string& key) {
    pugi::xml_node entry = section.append_child(name);
    entry.append_attribute("key") = key.c_str();
    return entry;
}

} // namespace

void KeyValueData::Parse(std::string_view text) {
    pugi::xml_document document;
    // The encoding is fixed because FileStringIO::read has already converted the text; pugixml is
    // not left to guess it. A text without any element, such as an empty file, is an error too.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw Engine::ParseError(fmt::format("{} at byte {}", parsed.description(), parsed.offset));

    // A later section of the same name is the one that counts.
    Sections sections;
    // The root element's own name is not checked.
    forElements(document.document_element(), [&](pugi::xml_node section) { sections[section.name()] = section; });

    readScalars(sections, "int", Int, Engine::parseInt);
    readScalars(sections, "string", String, [](std::string_view value) { return std::string(value); });
    readScalars(sections, "bool", Bool, Engine::parseBool);
    readScalars(sections, "float", Float,
                [](std::string_view value) { return static_cast<float>(parseDouble(value)); });
    readScalars(sections, "double", Double, parseDouble);
    // A dictionary is replaced as a whole and not merged pair by pair, unlike the maps around it.
    forSection(sections, "dict_string_string",
               [&](pugi::xml_node dict) { DictStringString[key(dict)] = readDict(dict); });
    forSection(sections, "list_string", [&](pugi::xml_node list) {
        std::vector<std::string>& items = ListString[key(list)];
        // The key may exist from an earlier document. With x and y in memory and z in the file,
        // the result is z alone.
        items.clear();
        forElements(list, [&](pugi::xml_node item) { items.emplace_back(val(item)); });
    });
    forSection(sections, "list_dict_string_string", [&](pugi::xml_node list) {
        std::vector<Dict>& dicts = ListDictStringString[key(list)];
        dicts.clear();
        forElements(list, [&](pugi::xml_node dict) { dicts.push_back(readDict(dict)); });
    });
}

void KeyValueData::Load(const std::string& filePath) {
    const std::optional<std::string> text = FileStringIO::read(filePath);
    if (!text) return;
    try {
        Parse(*text);
    } catch (const Engine::ParseError& e) {
        throw Engine::ParseError(fmt::format("{}: {}", filePath, e.what()));
    }
}

bool KeyValueData::Save(const std::string& filePath) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Root");
    // The shortest text that reads back as the same number.
    const auto number = [](auto value) { return fmt::format("{}", value); };
    writeScalars(root, "int", Int, number);
    writeScalars(root, "string", String, [](const std::string& value) { return value; });
    writeScalars(root, "bool", Bool, [](bool value) { return value ? "True" : "False"; });
    // `number` receives a real float here, so 0.1f becomes "0.1"; widened to double first it would
    // become "0.10000000149011612".
    writeScalars(root, "float", Float, number);
    writeScalars(root, "double", Double, number);
    writeSection(root, "dict_string_string", DictStringString,
                 [](pugi::xml_node section, const std::string& key, const Dict& dict) {
                     appendDict(appendKeyed(section, "dict", key), dict);
                 });
    writeSection(root, "list_string", ListString,
                 [](pugi::xml_node section, const std::string& key, const std::vector<std::string>& items) {
                     pugi::xml_node list = appendKeyed(section, "list", key);
                     for (const std::string& item : items)
                         list.append_child("v").append_attribute("val") = item.c_str();
                 });
    writeSection(root, "list_dict_string_string", ListDictStringString,
                 [](pugi::xml_node section, const std::string& key, const std::vector<Dict>& dicts) {
                     pugi::xml_node list = appendKeyed(section, "list", key);
                     // Dictionaries in a list have no key of their own; their order alone
                     // identifies them.
                     for (const Dict& dict : dicts) appendDict(list.append_child("dict"), dict);
                 });
    // The document is first written to memory, so the file is handed over in one piece.
    std::ostringstream text;
    document.save(text, "  ");
    return FileStringIO::write(filePath, text.view());
}

} // namespace Ox
