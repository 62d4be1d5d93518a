"""Writes a match-three level as the Tiled map that the game reads: 11 x 11 cells, its tile set embedded, CSV layers
whose top line is the board's top row. Tiles are shared within a file: one per distinct set of properties."""

import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

SIZE = 11
TILE_PIXELS = 78
MARKER_PIXELS = 32
#: Where the level editor finds the pictures of the tiles, from the level's folder.
PICTURES = "../../../../build/tiles/"


class Tiles:
    """The tile set of one level: each distinct set of properties once, in the order first used."""

    def __init__(self):
        self.tiles = []  # (properties as a sorted tuple, picture name)

    def id_of(self, properties, picture):
        key = tuple(sorted(properties.items()))
        for index, (known, _) in enumerate(self.tiles):
            if known == key:
                return index + 1
        self.tiles.append((key, picture))
        return len(self.tiles)

    def xml(self):
        lines = [f' <tileset firstgid="1" name="Pieces" tilewidth="{TILE_PIXELS}" tileheight="{TILE_PIXELS}" '
                 f'tilecount="{len(self.tiles)}" columns="0">',
                 '  <grid orientation="orthogonal" width="1" height="1"/>']
        for index, (properties, picture) in enumerate(self.tiles):
            lines.append(f'  <tile id="{index}">')
            lines.append('   <properties>')
            for name, value in properties:
                typed = ' type="int"' if isinstance(value, int) else ''
                lines.append(f'    <property name="{name}"{typed} value="{escape(str(value))}"/>')
            lines.append('   </properties>')
            pixels = MARKER_PIXELS if picture == "Marker" else TILE_PIXELS
            lines.append(f'   <image width="{pixels}" height="{pixels}" source="{PICTURES}{picture}.png"/>')
            lines.append('  </tile>')
        lines.append(' </tileset>')
        return "\n".join(lines)


def layer_xml(layer_id, name, cells, properties=None):
    """`cells` is a grid [row][column] of tile ids, row 0 on top; `properties` a list of (name, value)."""
    lines = [f' <layer id="{layer_id}" name="{name}" width="{SIZE}" height="{SIZE}">']
    if properties:
        lines.append('  <properties>')
        for prop_name, value in properties:
            if isinstance(value, int):
                lines.append(f'   <property name="{prop_name}" type="int" value="{value}"/>')
            elif "\n" in value:
                lines.append(f'   <property name="{prop_name}">{escape(value)}</property>')
            else:
                lines.append(f'   <property name="{prop_name}" value="{escape(value)}"/>')
        lines.append('  </properties>')
    lines.append('  <data encoding="csv">')
    rows = [",".join(str(cell) for cell in row) for row in cells]
    lines.append(",\n".join(rows))
    lines.append('</data>')
    lines.append(' </layer>')
    return "\n".join(lines)


def document(tiles, layers):
    """`layers` are (name, cells, properties) in file order."""
    body = [layer_xml(index + 1, name, cells, properties) for index, (name, cells, properties) in enumerate(layers)]
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
            f'width="{SIZE}" height="{SIZE}" tilewidth="{TILE_PIXELS}" tileheight="{TILE_PIXELS}" infinite="0" '
            f'nextlayerid="{len(layers) + 1}" nextobjectid="1">')
    return "\n".join([head, tiles.xml(), *body, '</map>']) + "\n"


def outline_of(path):
    """The cells of a level's board: every cell of its main layer that is not a wall."""
    root = ElementTree.parse(path).getroot()
    walls = {int(tile.get("id")) + 1 for tile in root.iter("tile")
             if any(prop.get("name") == "Block" for prop in tile.iter("property"))}
    for layer in root.iter("layer"):
        if layer.get("name") == "0":
            ids = [int(field) for field in layer.find("data").text.split(",") if field.strip()]
            return frozenset(index for index, tile in enumerate(ids) if tile not in walls)
    raise ValueError(f"{path}: no main layer")
