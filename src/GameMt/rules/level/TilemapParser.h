// Reads a level drawn in Tiled: the properties of its tiles, and its layers as grids of cell texts.
#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace GameMt {

/// A level that cannot be read or makes no sense; the text names the file and the reason.
struct LevelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Names and values in the file's order.
using Properties = tsl::ordered_map<std::string, std::string>;

struct TilemapParserRet {
    struct Layer {
        /// Unset when the layer has no properties.
        std::optional<Properties> attributes;
        /// Lines from the top, each a list of cell texts.
        std::vector<std::vector<std::string>> data;
    };

    /// By the tile's local id, one less than the value that stands for it in a layer.
    tsl::ordered_map<std::string, Properties> tile;
    /// A later layer of the same name replaces the earlier.
    tsl::ordered_map<std::string, Layer> layers;
};

namespace TilemapParser {
/// Throws `LevelError` when the text is no XML.
TilemapParserRet parse(std::string_view text);
Properties parseProperties(const pugi::xml_node& properties);
/// Comma-separated cells in lines; empty lines and empty cells are dropped.
std::vector<std::vector<std::string>> parseMapData(std::string_view text);
} // namespace TilemapParser

} // namespace GameMt
