/*
 * Builds a rectangle of cells from a text file, joins neighbouring cells into the path-finding
 * graph, and draws cells and paths as tiles. The loader has the generator fill `TileMap`, then
 * marks obstacles on the cells just made; the graph step belongs after it, taking over ownership
 * and adding edges. `TileMap::data` keeps plain pointers that stay in use after the hand-over.
 * Drawing needs `PathDraw::init` first, which finds the tile to copy.
 */
#include "GameSim/world/map/spare/OlderGrid.h"

#include <fmt/format.h>

#include "GameMt/rules/Coord.h"
#include "GameSim/world/map/Isometric.h"
#include "GameSim/world/map/WalkMap.h"

#include "Engine/core/Strings.h"
#include "Engine/platform/Files.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"

namespace GameSim {

using Engine::NodeRef;

namespace TileMapGen {

// `data` is indexed from 0 whatever the origin: (-2, -1, 3, 2) gives a grid 5 wide and 3 high,
// where `data[0][0]` holds the cell with coord (-2, -1). Calling again drops the former grid and
// any cells `store` still owns.
void exe(int w0, int h0, int width, int height) {
    TileMap::width = std::abs(w0 - width);
    TileMap::height = std::abs(h0 - height);
    TileMap::data.clear();
    TileMap::store.clear();
    for (int y = h0; y < height; ++y) {
        auto& row = TileMap::data.emplace_back();
        for (int x = w0; x < width; ++x) {
            auto& vertex = TileMap::store.emplace_back(std::make_unique<Vertex>());
            vertex->coord = {x, y};
            vertex->pos =
                Vec3(-IsometricCoordConvert::coordToPosition(TileMap::tileWidth, TileMap::tileHeight, x, y), 0);
            row.push_back(vertex.get());
        }
    }
}

} // namespace TileMapGen

namespace TileMapLoader {
namespace {

std::vector<int> integers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Engine::splitNonEmpty(text, ",")) numbers.push_back(Engine::parseInt(piece));
    return numbers;
}

} // namespace

// Matches on `coord`, not on the index into `data`, so it also works when the rectangle does not
// start at (0, 0).
Vertex* getVertex(std::string_view str2) {
    const std::vector<int> coord = integers(str2);
    if (coord.size() < 2) return nullptr;
    for (const auto& row : TileMap::data)
        for (Vertex* v : row)
            if (v->coord == Vec2i(coord[0], coord[1])) return v;
    return nullptr;
}

void exe() {
    const auto text = Engine::Files::read(Engine::Files::dataFolder().string() + "/config/game2/tilemap.txt");
    if (!text) return;
    for (const std::string& line : Engine::split(*text, '\n')) {
        const auto parts = Engine::split(line, '=');
        if (parts.size() < 2) continue;
        if (parts[0] == "Size") {
            const std::vector<int> size = integers(parts[1]);
            // The size has to come before the obstacles in the file: it makes new cells, so marks
            // set earlier are lost.
            if (size.size() == 4) TileMapGen::exe(size[0], size[1], size[2], size[3]);
        } else if (parts[0] == "Obstacle") {
            for (const std::string& cell : Engine::splitNonEmpty(parts[1], "|"))
                if (Vertex* v = getVertex(cell)) v->isObstacle = true;
        }
    }
    PathDraw::drawBlock();
}

} // namespace TileMapLoader

namespace GraphGen {

// `x` and `y` are indexes into `data`, not coords. Corner (0, 0) of a larger grid gets three
// edges; blocked neighbours get one too.
void expand(int x, int y, std::vector<Edge>& edges) {
    const auto clockwise = GameMt::CoordExpand::exe8Clockwise({x, y});
    for (size_t i = 0; i < clockwise.size(); ++i) {
        const GameMt::Coord at = clockwise[i];
        if (at.x < 0 || at.x >= TileMap::width || at.y < 0 || at.y >= TileMap::height) continue;
        // Relies on the clockwise list starting with a straight neighbour and alternating from
        // there: even places are straight, odd ones diagonal.
        edges.push_back({i % 2 == 0 ? Edge::Straight : Edge::Diagonal, TileMap::data[at.y][at.x]});
    }
}

void processTile(int x, int y) {
    Vertex* v = TileMap::data[y][x];
    v->edges.clear();
    expand(x, y, v->edges);
}

void exe() {
    auto& graph = Graph::ins().vertexes;
    // Only ownership moves; the cells stay where they are, so the pointers in `data` remain valid.
    // With `store` emptied, a second run adds no cell twice.
    for (auto& owned : TileMap::store) graph.push_back(std::move(owned));
    TileMap::store.clear();
    for (int y = 0; y < static_cast<int>(TileMap::data.size()); ++y)
        for (int x = 0; x < static_cast<int>(TileMap::data[y].size()); ++x) processTile(x, y);
}

} // namespace GraphGen

namespace PathDraw {
namespace {

/// Tints that tell blocked cells and the chequer apart.
constexpr float BlockedGrey = 0.5f;
constexpr float EvenGrey = 0.9f;
const Engine::Color PathTint{0, 1, 0, 0.5f};

std::unordered_map<const Vertex*, NodeRef>& tiles() {
    static std::unordered_map<const Vertex*, NodeRef> drawn;
    return drawn;
}

std::vector<NodeRef>& pathTiles() {
    static std::vector<NodeRef> drawn;
    return drawn;
}

NodeRef place(const Vertex& v) {
    NodeRef tile = tilePf->copy(root);
    tile->setPosition(v.pos);
    tile->setActive(true);
    return tile;
}

void addToPath(const Vertex& v) {
    const NodeRef tile = place(v);
    if (const auto image = tile->firstBelow<Engine::Image>()) image->color = PathTint;
    if (const auto label = tile->firstBelow<Engine::Text>()) label->setText("");
    pathTiles().push_back(tile);
}

} // namespace

void init() {
    if (root) return;
    root = Engine::Node::create("PathFinding", Engine::Scenes::find("Canvas/World/Ground"));
    tilePf = Engine::Scenes::find("Canvas/Prefab/Tile");
}

// Labels show row, then column: row 2, column 5 reads "2,5", and as 7 is odd, an open cell there
// keeps the template's colour.
void drawTile() {
    for (size_t i = 0; i < TileMap::data.size(); ++i) {
        for (size_t j = 0; j < TileMap::data[i].size(); ++j) {
            const Vertex& v = *TileMap::data[i][j];
            const NodeRef tile = place(v);
            tiles()[&v] = tile;
            tile->name = fmt::format("{},{}", v.pos.x, v.pos.y);
            if (const auto label = tile->firstBelow<Engine::Text>()) label->setText(fmt::format("{},{}", i, j));
            const auto image = tile->firstBelow<Engine::Image>();
            if (!image) continue;
            if (v.isObstacle)
                image->color = {BlockedGrey, BlockedGrey, BlockedGrey, 1};
            else if ((i + j) % 2 == 0)
                image->color = {EvenGrey, EvenGrey, EvenGrey, 1};
        }
    }
}

void drawBlock() {}

void drawPath(const std::vector<Vertex*>& path) {
    for (const Vertex* v : path) addToPath(*v);
}

// Follows `parent` from the end of the path back to its start, whose parent must be none for the
// loop to end.
void drawPath(const Vertex& v) {
    for (const Vertex* at = &v; at; at = at->parent) addToPath(*at);
}

void clearPath() {
    for (const NodeRef& tile : pathTiles())
        if (tile) tile->destroy();
    pathTiles().clear();
}

void clearTiles() {
    for (const auto& [vertex, tile] : tiles())
        if (tile) tile->destroy();
    tiles().clear();
}

} // namespace PathDraw

} // namespace GameSim
