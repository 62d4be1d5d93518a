/*
 * Loads the text into an XML document and copies what the level needs into plain strings. Tiles
 * and layers are found at any depth, and cell texts stay unchecked; turning them into numbers is
 * left to the loader.
 */
#include "GameMt/rules/level/TilemapParser.h"

#include <pugixml.hpp>

#include "Engine/core/Strings.h"

namespace GameMt {

TilemapParserRet TilemapParser::parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) throw LevelError(std::string("no Tiled map: ") + parsed.description());

    TilemapParserRet ret;
    // A tile without children gives a null node, which reads as empty properties.
    for (const pugi::xpath_node& tile : document.select_nodes("//tile"))
        ret.tile[tile.node().attribute("id").value()] = parseProperties(tile.node().first_child());
    for (const pugi::xpath_node& found : document.select_nodes("//layer")) {
        const pugi::xml_node layer = found.node();
        TilemapParserRet::Layer& read = ret.layers[layer.attribute("name").value()] = {};
        if (const pugi::xml_node properties = layer.child("properties")) read.attributes = parseProperties(properties);
        // The cells must be stored as comma-separated text.
        read.data = parseMapData(layer.child("data").text().get());
    }
    return ret;
}

Properties TilemapParser::parseProperties(const pugi::xml_node& properties) {
    Properties read;
    for (const pugi::xml_node& property : properties.children()) {
        const pugi::xml_attribute value = property.attribute("value");
        // Tiled writes a value with line breaks as the element's text instead of an attribute.
        read[property.attribute("name").value()] = value ? value.value() : property.text().get();
    }
    return read;
}

std::vector<std::vector<std::string>> TilemapParser::parseMapData(std::string_view text) {
    std::vector<std::vector<std::string>> lines;
    // Tiled ends lines with a comma: "1,0,2," gives three cells.
    for (const std::string& line : Engine::splitNonEmpty(text, "\r\n"))
        if (std::vector<std::string> cells = Engine::splitNonEmpty(line, ", \t"); !cells.empty())
            lines.push_back(std::move(cells));
    return lines;
}

} // namespace GameMt
