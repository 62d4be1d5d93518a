// The three element shapes that every save file is made of. Like "Ox/data/XmlFile.h", it is for sources only.
#pragma once

#include <fmt/core.h>

#include <concepts>
#include <string>
#include <type_traits>

#include "Ox/data/XmlFile.h"

namespace Common::XmlHelper {

/// An enumerator is written by name, through the `nameOf` beside its enumeration.
template <class Value>
std::string textOf(const Value& value) {
    if constexpr (std::is_enum_v<Value>)
        return std::string(nameOf(value));
    else
        return fmt::format("{}", value);
}

/// Appends the element `name`. A number or text is its content; a set gives it `<Item>member</Item>` children, and a
/// map `<Item k="key" v="value"/>` children.
template <class Content>
pugi::xml_node create(pugi::xml_node parent, const char* name, const Content& content) {
    pugi::xml_node element = parent.append_child(name);
    if constexpr (requires { typename Content::mapped_type; }) {
        for (const auto& [key, value] : content) {
            pugi::xml_node item = element.append_child("Item");
            item.append_attribute("k") = textOf(key).c_str();
            item.append_attribute("v") = textOf(value).c_str();
        }
    } else if constexpr (std::is_class_v<Content> && !std::convertible_to<Content, std::string_view>) {
        for (const auto& member : content) create(element, "Item", member);
    } else {
        element.text() = textOf(content).c_str();
    }
    return element;
}

/// Reads the children of `list` into an action `(k, v)`, an action `(text)`, a map of texts or a set of texts.
template <class Into>
void read(pugi::xml_node list, Into&& into) {
    using Text = const std::string&;
    for (pugi::xml_node item : list.children()) {
        std::string key = item.attribute("k").value(), value = item.attribute("v").value(), text = item.text().get();
        if constexpr (std::invocable<Into, Text, Text>)
            into(key, value);
        else if constexpr (std::invocable<Into, Text>)
            into(text);
        else if constexpr (requires { into[key]; })
            into[key] = value;
        else
            into.insert(text);
    }
}

/// The number in the child `name`. A missing or malformed one yields the fallback.
int readInt(pugi::xml_node parent, const char* name, int fallback);
/// `onCount(k, v)` for every item of a map element whose value is a number.
void readCounts(pugi::xml_node list, const std::function<void(const std::string& key, int count)>& onCount);

} // namespace Common::XmlHelper
