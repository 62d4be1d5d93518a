/*
 * Writes a tree of elements by recursion: the opening tag with its attributes, then the body, the
 * children and the closing tag. Attribute values and bodies pass through the same escaping, while
 * tags and attribute names go out as they are.
 */
#include "assets/build/Xml.h"

namespace Assets {
namespace {

void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // XML parsers turn a bare line break in an attribute into a space, but keep one written as
        // a character reference.
        case '\n': out += "&#10;"; break;
        default: out += c;
        }
    }
}

void append(std::string& out, const Engine::Element& element) {
    out.append("<").append(element.tag);
    for (const auto& attribute : element.attributes) {
        out.append(" ").append(attribute.name).append("=\"");
        appendEscaped(out, attribute.value);
        out += '"';
    }
    // Elements without content get a closing tag too, so there is only one form to write.
    out += '>';
    appendEscaped(out, element.body);
    for (const auto& child : element.children) append(out, child);
    out.append("</").append(element.tag).append(">");
}

} // namespace

std::string escapeXml(std::string_view text) {
    std::string out;
    appendEscaped(out, text);
    return out;
}

std::string toXml(const Engine::Element& element) {
    std::string out;
    append(out, element);
    return out;
}

} // namespace Assets
