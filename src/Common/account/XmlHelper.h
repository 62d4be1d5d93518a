// The three element shapes that every save file is made of: a value, a set of `<Item>member</Item>` and a map of
// `<Item k="key" v="value"/>`. It brings in pugixml, so include it from sources only.
#pragma once

#include <fmt/core.h>

#include <concepts>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>

namespace Common::XmlHelper {

/// An enumerator is written by name, through the `nameOf` beside its enumeration.
template <class Value>
std::string textOf(const Value& value) {
    if constexpr (std::is_enum_v<Value>)
        return std::string(nameOf(value));
    else
        return fmt::format("{}", value);
}

/// Appends the element `name` to `parent`: a number or text is its content, a set or a map gives it one `Item` a
/// member or entry, in the container's order.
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

/// Walks the child elements of `list` in order into an action `(k, v)`, an action `(text)`, a map of texts
/// (a later key replaces an earlier one) or a set of texts. An absent attribute reads as empty text. What the action
/// throws ends the walk and passes on.
template <class Into>
void read(pugi::xml_node list, Into&& into) {
    using Text = const std::string&;
    for (pugi::xml_node item : list.children()) {
        if (item.type() != pugi::node_element) continue;
        if constexpr (std::invocable<Into, Text, Text>)
            into(std::string(item.attribute("k").value()), std::string(item.attribute("v").value()));
        else if constexpr (std::invocable<Into, Text>)
            into(std::string(item.text().get()));
        else if constexpr (requires { into[std::string()]; })
            into[item.attribute("k").value()] = item.attribute("v").value();
        else
            into.insert(std::string(item.text().get()));
    }
}

/// The number in the child `name` of `parent`, or `fallback` when the child is missing. A text that is no number is
/// logged as a warning and also yields `fallback`.
int readInt(pugi::xml_node parent, const char* name, int fallback);

} // namespace Common::XmlHelper
