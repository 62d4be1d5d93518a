/*
 * Turns the text of a level map into board state, throwing `LevelError` at the first thing that
 * makes no sense. `LevelLoader::load` finds and reads the file, and `LevelLoader_Tilemap::load`
 * parses it and runs one function per layer. Most of these go through `eachTile`, which finds the
 * tile's properties and the board cell for each drawn number. Results go straight into the shared
 * board, player and manager objects, so an error midway leaves what was already filled. The
 * options come first because they seed the chance from which the pieces are drawn.
 */
#include "GameMt/rules/level/LevelLoader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/Rnd.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/LockLower.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/view/BoardViews.h"
#include "Ox/data/FileStringIO.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/util/WeightRandom.h"

namespace GameMt {

namespace {

using Layer = TilemapParserRet::Layer;
using Grid = std::vector<std::vector<std::string>>;

constexpr const char* DefaultLevel = "001";
constexpr int NoUpperBound = 2147483647;

// Never returns, so callers can use a checked value right after the call without another branch.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw LevelError(fmt::format(format, std::forward<Args>(args)...));
}

int integerOf(const std::string& text, std::string_view what) {
    const std::optional<int> number = Engine::tryParseInt(text);
    if (!number) fail("{} \"{}\" is no whole number", what, text);
    return *number;
}

const std::string& required(const Properties& properties, const std::string& name, std::string_view owner) {
    const auto found = properties.find(name);
    if (found == properties.end()) fail("{} has no property \"{}\"", owner, name);
    return found->second;
}

/// Also checks that the layer covers the board.
const Layer* layerNamed(const TilemapParserRet& map, const std::string& name) {
    // Null means the map has no such layer, which callers take as nothing to place. A layer of the
    // wrong size is an error instead.
    const auto found = map.layers.find(name);
    if (found == map.layers.end()) return nullptr;
    const Grid& lines = found->second.data;
    const Map& board = Map::ins();
    if (static_cast<int>(lines.size()) != board.mapHeight ||
        std::ranges::any_of(lines, [&](const auto& line) { return static_cast<int>(line.size()) != board.mapWidth; }))
        fail("layer \"{}\" is not {} x {} cells", name, board.mapWidth, board.mapHeight);
    return &found->second;
}

/// Visits every drawn cell from the top line down, left to right, with the tile's properties and the board cell.
template <class Visit>
void eachTile(const TilemapParserRet& map, const std::string& name, Visit&& visit) {
    const Layer* layer = layerNamed(map, name);
    if (!layer) return;
    const int lines = static_cast<int>(layer->data.size());
    for (int line = 0; line < lines; ++line)
        for (int column = 0; column < static_cast<int>(layer->data[line].size()); ++column) {
            const std::string& text = layer->data[line][column];
            const int value = integerOf(text, fmt::format("layer \"{}\" cell", name));
            // Zero marks an empty cell. Other values are one above the tile's id, so a 5 in the
            // layer looks up tile "4".
            if (value == 0) continue;
            const auto tile = map.tile.find(std::to_string(value - 1));
            if (tile == map.tile.end())
                fail("layer \"{}\" draws tile {} at column {}, line {}, which has no properties", name, value, column,
                     line);
            if (!visit(tile->second, *MapHelper::getCell(column, lines - 1 - line))) return;
        }
}

// "100-200" gives {100, 200}; "300" and "300-MaxValue" both give 300 with no upper bound. Text
// with no part or more than two parts gives {0, 0}.
std::pair<int, int> rangeOf(const std::string& text) {
    const std::vector<std::string> parts = Engine::splitNonEmpty(text, "-");
    if (parts.size() == 1) return {integerOf(parts[0], "star threshold"), NoUpperBound};
    if (parts.size() == 2)
        return {integerOf(parts[0], "star threshold"),
                parts[1] == "MaxValue" ? NoUpperBound : integerOf(parts[1], "star threshold")};
    return {0, 0};
}

void option(const TilemapParserRet& map) {
    const Layer* layer = layerNamed(map, "0");
    if (!layer) return;
    if (!layer->attributes) fail("layer \"0\" has no properties");
    const Properties& properties = *layer->attributes;

    // These values belong to the local player; the layer's own tiles are read later by `layer0`.
    Player& player = PlayerMgr::ins().local;
    player.step.initial = integerOf(required(properties, "StepCount", "layer \"0\""), "StepCount");
    player.step.setCurrentAsInitial();

    if (const auto goals = properties.find("PassTarget"); goals != properties.end())
        for (const std::string& line : Engine::splitNonEmpty(goals->second, "\r\n")) {
            // Each line is a kind and a count, so "red:20" asks for 20 of "red". A line without a
            // colon is skipped.
            const std::vector<std::string> parts = Engine::split(line, ':');
            if (parts.size() < 2) continue;
            const std::string kind(Engine::trim(parts[0]));
            // `emplace` refuses a key that is present, which is how a repeat is noticed. The
            // collection is not cleared here, so a kind left from before the load counts as a
            // repeat too.
            if (!player.passTarget.collection.emplace(kind, integerOf(parts[1], "goal count")).second)
                fail("PassTarget names {} twice", kind);
        }
    const auto seed = properties.find("RndSeed");
    // Called with or without a seed in the map; an absent one is passed on as `nullopt`. It has to
    // happen before any layer draws a piece, or the same seed would not give the same board.
    RndLogic::seedForLevel(seed == properties.end() ? std::nullopt
                                                    : std::optional<int>(integerOf(seed->second, "RndSeed")));
    if (const auto stars = properties.find("StarRating"); stars != properties.end()) {
        std::vector<std::pair<int, int>>& ranges = StarRating::ins().ranges;
        ranges.clear();
        Ox::SimpleStringKvParser::parse(stars->second, "\n", ":", [&](const std::string&, const std::string& range) {
            // The key before the colon is ignored: a threshold is known only by its position in
            // the list.
            ranges.push_back(rangeOf(range));
        });
        // The rating bar is filled against the last threshold.
        if (ranges.empty()) fail("StarRating has no thresholds");
    }
}

void emitter(const TilemapParserRet& map) {
    eachTile(map, "Emitter", [](const Properties& tile, Cell& cell) {
        std::unique_ptr<Emitter>& emitter = Map::ins().emitter.emplace_back(EmitterFactory::create());
        emitter->coord = cell.coord;
        EmitterFactory::config(*emitter, tile);
        return true;
    });
}

// Null when the tile's weights draw no kind; `layer0` and `layer1` treat that differently.
Entity* entityOf(const Properties& tile) {
    const std::optional<std::string> kind = LevelLoader_Tilemap::parseProbability(tile);
    return kind ? EntityCache::ins().get(*kind) : nullptr;
}

void layer0(const TilemapParserRet& map) {
    eachTile(map, "0", [](const Properties& tile, Cell& cell) {
        Entity* entity = entityOf(tile);
        // A tile without a piece, or one on a taken cell, is passed over and the rest of the layer
        // still loads.
        if (entity && !cell.entity) {
            EntityCellRelation::bind(*entity, cell);
            EntityCellRelation2::bind(*entity);
            if (BoardViews::ins().appear) BoardViews::ins().appear(*entity);
        }
        return true;
    });
}

// `list` picks which of the cell's two lists receives the pieces, so one function serves the
// layers above and below.
void layer1(const TilemapParserRet& map, const std::string& name, std::vector<Entity*> Cell::*list) {
    eachTile(map, name, [&](const Properties& tile, Cell& cell) {
        Entity* entity = entityOf(tile);
        // Ends the layer: tiles after this one are not placed.
        if (!entity) return false;
        (cell.*list).push_back(entity);
        // Only the piece learns its cell here; `cell.entity` stays with the piece from layer "0".
        entity->cell = &cell;
        return true;
    });
}

// A position in the map's grid, with lines counted from the top, unlike a board `Coord`.
struct Place {
    int column;
    int line;
    bool operator==(const Place&) const = default;
};

/// The cells of one belt, walked depth first from `start`.
std::vector<Place> beltFrom(const Grid& lines, Place start) {
    // A belt is the connected cells that hold the same text as the start; diagonal contact does
    // not connect.
    const std::string& text = lines[start.line][start.column];
    const auto inBelt = [&](Place at) {
        return at.column >= 0 && at.line >= 0 && at.line < static_cast<int>(lines.size()) &&
               at.column < static_cast<int>(lines[0].size()) && lines[at.line][at.column] == text;
    };
    std::vector<Place> belt, stack{start}, seen{start};
    while (!stack.empty()) {
        const Place at = stack.back();
        stack.pop_back();
        belt.push_back(at);
        // The stack takes the last one pushed first, so the walk prefers left, then up, right and
        // down. Started at an end, a simple belt comes out in order from end to end. Started in
        // the middle it jumps: from column 1 of a row 0 to 3 the order is 1, 0, 2, 3.
        for (const Place next : {Place{at.column, at.line + 1}, Place{at.column + 1, at.line},
                                 Place{at.column, at.line - 1}, Place{at.column - 1, at.line}})
            if (inBelt(next) && std::ranges::find(seen, next) == seen.end()) {
                // Marked when pushed rather than when visited, so a cell reachable from two sides
                // enters the stack once.
                seen.push_back(next);
                stack.push_back(next);
            }
    }
    return belt;
}

/// The first cell with exactly one neighbour in the belt.
std::optional<size_t> endOf(const std::vector<Place>& belt) {
    for (size_t i = 0; i < belt.size(); ++i) {
        const Place at = belt[i];
        // A cell is at distance 0 from itself and so is not counted.
        const auto neighbours = std::ranges::count_if(belt, [&](Place other) {
            return std::abs(other.column - at.column) + std::abs(other.line - at.line) == 1;
        });
        if (neighbours == 1) return i;
    }
    // In a ring each cell has two neighbours, so no end is found. A lone cell has none and also
    // ends up here.
    return std::nullopt;
}

void conveyor(const TilemapParserRet& map) {
    const Layer* layer = layerNamed(map, "Conveyor");
    if (!layer) return;
    const Grid& lines = layer->data;
    std::set<std::string> handled;
    for (int line = 0; line < static_cast<int>(lines.size()); ++line)
        for (int column = 0; column < static_cast<int>(lines[line].size()); ++column) {
            const std::string& text = lines[line][column];
            const int value = integerOf(text, "layer \"Conveyor\" cell");
            // One belt per tile value, made at its first cell in reading order. Further cells with
            // that value are skipped, even when they do not touch the first belt.
            if (value == 0 || !handled.insert(text).second) continue;
            const auto tile = map.tile.find(std::to_string(value - 1));
            if (tile == map.tile.end()) fail("layer \"Conveyor\" draws tile {}, which has no properties", value);

            std::vector<Place> belt = beltFrom(lines, {column, line});
            const std::optional<size_t> end = endOf(belt);
            if (end) {
                // An open belt's tile must have an "Id", since reading it for this message throws
                // when it is absent.
                Engine::Log::info("查到末端:{} {}", *end, required(tile->second, "Id", "a belt's tile"));
                // The first walk may have started mid-belt, so it is repeated from the end to put
                // the cells in travel order.
                belt = beltFrom(lines, belt[*end]);
            }
            Conveyor& made = ConveyorMgr::ins().data.emplace_back();
            made.type = end ? Conveyor::Type::Oneway : Conveyor::Type::Loop;
            for (const Place at : belt)
                made.elems.push_back({MapHelper::getCell(at.column, static_cast<int>(lines.size()) - 1 - at.line)});
            // The walk's order stands unless the property is exactly "1".
            if (const auto direction = tile->second.find("Direction");
                direction != tile->second.end() && direction->second == "1")
                std::ranges::reverse(made.elems);
        }
}

std::string lowerCase(std::string text) {
    // Goes through `unsigned char` because `std::tolower` is undefined for negative values, which
    // a plain `char` may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void portal(const TilemapParserRet& map) {
    std::map<std::string, Portal*> portals;
    eachTile(map, "Portal", [&](const Properties& tile, Cell& cell) {
        const std::string& id = required(tile, "Id", "a portal's tile");
        // Null for an id not met yet. Both tiles of a pair share the entry, so they may come in
        // either order. The manager owns the portal on the heap, so this pointer survives the
        // growth of its list.
        Portal*& pair = portals[id];
        if (!pair) pair = PortalMgr::ins().data.emplace_back(std::make_unique<Portal>()).get();
        (lowerCase(required(tile, "Type", "a portal's tile")) == "start" ? pair->cell1 : pair->cell2) = &cell;
        return true;
    });
}

} // namespace

std::string LevelLoader::pathOf(const std::string& levelId) { return "config/game_level/level/" + levelId + ".tmx"; }

void LevelLoader::load() {
    // A reference, so the default id is also seen by later readers of `Param`.
    std::string& id = Param::ins().id;
    if (id.empty()) id = DefaultLevel;
    const std::string path = pathOf(id);
    const std::optional<std::string> text = Ox::FileStringIO::read(Ox::PathHelper::GetPersistentDataPath() + path);
    if (!text) throw LevelError(path + ": the level cannot be read");
    try {
        LevelLoader_Tilemap::load(*text);
    } catch (const std::exception& e) {
        // Puts the path before the reason for any standard exception, so callers need to catch
        // only `LevelError`.
        throw LevelError(path + ": " + e.what());
    }
}

void LevelLoader_Tilemap::load(std::string_view text) {
    const TilemapParserRet map = TilemapParser::parse(text);
    option(map);
    emitter(map);
    layer0(map);
    layer1(map, "1", &Cell::entityLayers);
    layer1(map, "-1", &Cell::entityLayersNegative);
    conveyor(map);
    portal(map);
    // Runs last, once the pieces and both lists of layer pieces are in place.
    LockLower::update();
}

std::optional<std::string> LevelLoader_Tilemap::parseProbability(const Properties& tile) {
    Ox::WeightRandom weights;
    // Every property counts as a kind with its weight, so a tile for pieces can carry nothing
    // else: a value that is no whole number throws. With red 1 and blue 3, blue comes up three
    // times in four.
    for (const auto& [kind, weight] : tile) weights.add(kind, integerOf(weight, "weight of " + kind));
    return weights.extract();
}

} // namespace GameMt
