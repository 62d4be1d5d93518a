#include <gmock/gmock.h>

#include <fmt/format.h>

#include <filesystem>
#include <map>

#include "GameMt/MtTest.h"
#include "GameMt/rules/Param.h"
#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/goal/Player.h"
#include "GameMt/rules/level/LevelLoader.h"
#include "GameMt/rules/match/MatchFind.h"
#include "GameMt/view/BoardViews.h"

using namespace GameMt;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

using Tile = std::vector<std::pair<std::string, std::string>>;

// The parts of one layer before they become XML. The properties are raw XML elements, and an empty
// string leaves the whole properties element out.
struct LayerText {
    std::string name;
    /// 11 lines of 11 tile values, from the top.
    std::vector<std::string> lines;
    std::string properties;
};

/// A blank layer with `value` at each (column, line).
LayerText layer(std::string name, std::vector<std::tuple<int, int, int>> marks, std::string properties = {}) {
    std::vector<std::vector<int>> values(11, std::vector<int>(11, 0));
    // Columns and lines run from 0 to 10 and are not checked. A later mark on the same place
    // replaces the earlier one, and 0 means no tile.
    for (const auto& [column, line, value] : marks) values[line][column] = value;
    LayerText text{std::move(name), {}, std::move(properties)};
    for (const auto& row : values) text.lines.push_back(fmt::format("{}", fmt::join(row, ",")));
    return text;
}

/// A Tiled map whose tile i (value i + 1 in a layer) has the properties `tiles[i]`.
std::string tmx(const std::vector<Tile>& tiles, const std::vector<LayerText>& layers) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<map version=\"1.10\" orientation=\"orthogonal\" width=\"11\" height=\"11\" tilewidth=\"78\" "
        "tileheight=\"78\">\n <tileset firstgid=\"1\" name=\"t\" tilewidth=\"78\" tileheight=\"78\">\n";
    for (size_t i = 0; i < tiles.size(); ++i) {
        text += fmt::format("  <tile id=\"{}\"><properties>\n", i);
        for (const auto& [name, value] : tiles[i])
            text += fmt::format("   <property name=\"{}\" value=\"{}\"/>\n", name, value);
        text += "  </properties></tile>\n";
    }
    text += " </tileset>\n";
    for (const LayerText& layer : layers) {
        // The size is declared as 11 x 11 whatever the lines hold, which lets a test build a layer
        // whose data is too short for its header.
        text += fmt::format(" <layer name=\"{}\" width=\"11\" height=\"11\">\n", layer.name);
        if (!layer.properties.empty()) text += "  <properties>" + layer.properties + "</properties>\n";
        text += "  <data encoding=\"csv\">\n";
        // Lines are joined with a comma and a carriage return plus line feed, so the loader also
        // has to cope with "\r" between the values. The last value has no comma after it.
        for (size_t i = 0; i < layer.lines.size(); ++i)
            text += layer.lines[i] + (i + 1 < layer.lines.size() ? ",\r\n" : "\n");
        text += "</data>\n </layer>\n";
    }
    return text + "</map>\n";
}

// The move count that layer "0" needs among its properties. A layer "0" without properties is
// refused, as the case of level 904 shows.
const std::string Steps = "<property name=\"StepCount\" value=\"9\"/>";

Cell& cellAt(int x, int y) { return *MapHelper::getCell(x, y); }

// An empty cell gives an empty string. The coordinate itself must have a cell, because cellAt
// dereferences it.
std::string kindAt(int x, int y) {
    const Entity* entity = cellAt(x, y).entity;
    return entity ? entity->kindId : "";
}

/// How many swaps of two plain pieces that the player can move make a match on the board as it stands.
int swapsThatMatch() {
    // Accepts a null cell and answers no, so a neighbour that does not exist needs no check of its
    // own.
    const auto movable = [](const Cell* cell) {
        const Entity* entity = cell ? cell->entity : nullptr;
        return entity && entity->skill.type == SkillType::Base && entity->swap.type != ComSwap::Type::Forbidden &&
               entity->swap.lockCount == 0;
    };
    int moves = 0;
    MapTraversal::allCells([&](Cell& cell) {
        // Looking right and up visits each neighbouring pair once: (3, 4) and (4, 4) are tried
        // from (3, 4) and not again from (4, 4).
        for (const Coord step : {Coord::Right, Coord::Up}) {
            Cell* other = MapHelper::getCell(cell.coord + step);
            if (!movable(&cell) || !movable(other)) continue;
            // Only the cells' entity pointers are exchanged, and the second swap puts them back,
            // so the board is unchanged afterwards. A swap adds one however many matches it makes.
            // The count tells something only on a board without a match, since a match standing
            // elsewhere would make unrelated swaps count too.
            std::swap(cell.entity, other->entity);
            moves += !MatchFind::exe().empty();
            std::swap(cell.entity, other->entity);
        }
    });
    return moves;
}

// Keeps the order of the belt's elements, which is what the belt test compares.
std::vector<Coord> coordsOf(const Conveyor& belt) {
    std::vector<Coord> coords;
    for (const ConveyorElem& elem : belt.elems) coords.push_back(elem.cell->coord);
    return coords;
}

} // namespace

class LevelLoaderTest : public MtTest {};

TEST_F(LevelLoaderTest, TheFirstLevelIsRingedPlayableAndStillAtStart) {
    LevelLoader::load();
    EXPECT_EQ(Param::ins().id, "001");

    int plain = 0;
    MapTraversal::allCells([&](Cell& cell) {
        const auto [x, y] = cell.coord;
        // The outer cells of the 11 x 11 board are blocks, which leaves 9 x 9 = 81 plain pieces
        // inside.
        const bool ring = x == 0 || y == 0 || x == 10 || y == 10;
        ASSERT_NE(cell.entity, nullptr) << cell.coord.toString();
        EXPECT_EQ(cell.entity->skill.type, ring ? SkillType::Block : SkillType::Base) << cell.coord.toString();
        if (ring) {
            EXPECT_TRUE(cell.entity->kindId.starts_with("Block"));
        }
        plain += !ring;
    });
    EXPECT_EQ(plain, 81);
    // No match stands at the start, which is also what makes the count of matching swaps below
    // meaningful.
    EXPECT_TRUE(MatchFind::exe().empty());

    EXPECT_GT(swapsThatMatch(), 0);

    const Player& player = PlayerMgr::ins().local;
    EXPECT_GT(player.step.initial, 0);
    EXPECT_EQ(player.step.current, player.step.initial);
    EXPECT_FALSE(player.passTarget.collection.empty());
    EXPECT_EQ(StarRating::ins().ranges.size(), 3u);
    ASSERT_EQ(Map::ins().emitter.size(), 9u);
    // (1, 9) is the top left cell inside the ring.
    EXPECT_EQ(Map::ins().emitter.front()->coord, (Coord{1, 9}));
    // The emitters drop plain pieces only.
    for (const auto& emitter : Map::ins().emitter) {
        // Checked first because the loop over the items would pass unnoticed on an empty list.
        EXPECT_FALSE(emitter->probability.items.empty());
        for (const auto& item : emitter->probability.items) EXPECT_TRUE(item.id.starts_with("Base_")) << item.id;
    }
}

namespace {

/// What a level's release empties, so that each level loads onto a bare board.
void release() {
    // Portals and belts are held by managers of their own, so they are emptied besides the map.
    Map::ins().clear();
    Map::ins().init();
    PlayerMgr::ins().local = {};
    PortalMgr::ins().data.clear();
    ConveyorMgr::ins().data.clear();
}

} // namespace

// Whatever the player sees first is still, and offers a move: no level opens on a match or on a dead board.
TEST_F(LevelLoaderTest, EveryNumberedLevelStartsStillWithAMoveToMake) {
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data / "config/game_level/level")) {
        Param::ins().id = entry.path().stem().string();
        // Files whose name is not a number are passed over. The test is for a missing number, not
        // for zero.
        if (!Param::ins().levelNumber()) continue;
        SCOPED_TRACE(Param::ins().id);
        release();
        LevelLoader::load();
        EXPECT_TRUE(MatchFind::exe().empty());
        EXPECT_GT(swapsThatMatch(), 0);
        ++levels;
    }
    release();
    // Without this check an empty folder would let the test pass with no level loaded.
    EXPECT_GT(levels, 1);
}

// The levels from the first laid-out one on are boards of their own, not another level's cells with other numbers.
TEST_F(LevelLoaderTest, EveryLaidOutLevelHasABoardOfItsOwn) {
    constexpr int firstLaidOut = 31;
    std::map<std::string, std::vector<std::string>> levelsOfBoard;
    for (const auto& entry : std::filesystem::directory_iterator(data / "config/game_level/level")) {
        Param::ins().id = entry.path().stem().string();
        if (!Param::ins().levelNumber()) continue;
        release();
        LevelLoader::load();
        // Draws the board as 121 characters, with the cell (x, y) at y * 11 + x, so (3, 2) is
        // character 25. Blocks keep the '#', while empty cells and other pieces become '.'. Levels
        // that differ just in their pieces or numbers therefore give the same string and fall into
        // one group.
        std::string board(121, '#');
        MapTraversal::allCells([&](Cell& cell) {
            if (!cell.entity || cell.entity->skill.type != SkillType::Block)
                board[cell.coord.y * 11 + cell.coord.x] = '.';
        });
        levelsOfBoard[board].push_back(Param::ins().id);
    }
    release();
    ASSERT_GT(levelsOfBoard.size(), 1u);
    for (auto& [board, levels] : levelsOfBoard) {
        std::ranges::sort(levels);
        // After sorting, the last id is the highest as long as the ids have equal width. A group
        // of "004" and "009" is accepted, while "009" with "031" fails, because one of the two is
        // a laid-out level.
        if (levels.size() > 1 && Engine::tryParseInt(levels.back()).value_or(0) >= firstLaidOut)
            ADD_FAILURE() << "one board: " << fmt::format("{}", fmt::join(levels, " "));
    }
}

TEST_F(LevelLoaderTest, OptionsAndEveryLayerFillTheBoard) {
    // The options mix good and odd lines on purpose. In PassTarget the line without a colon is
    // skipped and the third field of "Base_2:3:9" is ignored. In StarRating "500" alone has no
    // upper limit and becomes (500, INT_MAX), "10-MaxValue" says the same in words, and "1-2-3" is
    // no range and becomes (0, 0).
    const std::string options = Steps +
                                "<property name=\"PassTarget\">Base_1:20\nno colon\nBase_2:3:9</property>"
                                "<property name=\"RndSeed\" value=\"5\"/>"
                                "<property name=\"StarRating\">1:500\n2:10-MaxValue\n3:1-2-3</property>";
    // A layer draws these with the values 1 to 8 in this order. The numbers beside the kinds are
    // weights: the third tile must become Base_4, because Base_2 weighs 0.
    const std::vector<Tile> tiles = {{{"General_1", "1"}},
                                     {{"BigBox_001", "1"}},
                                     {{"Base_2", "0"}, {"Base_4", "3"}},
                                     {{"Nothing", "1"}},
                                     {{"Lock_001", "1"}},
                                     {{"Cover", "1"}},
                                     {{"Pad", "1"}},
                                     {{"Mode", "M2"}, {"Base_1", "2"}, {"Base_5", "0"}}};
    std::vector<std::string> appeared;
    BoardViews::ins().appear = [&](Entity& entity) { appeared.push_back(entity.kindId); };
    LevelLoader_Tilemap::load(tmx(tiles, {layer("0", {{0, 10, 1}, {2, 10, 2}, {5, 5, 3}, {6, 5, 4}}, options),
                                          layer("1", {{0, 10, 5}, {1, 10, 4}, {3, 10, 6}}), layer("-1", {{5, 5, 7}}),
                                          layer("Emitter", {{4, 0, 8}})}));

    const Player& player = PlayerMgr::ins().local;
    EXPECT_EQ(player.step.initial, 9);
    EXPECT_EQ(player.step.current, 9);
    EXPECT_THAT(player.passTarget.collection, ElementsAre(Pair("Base_1", 20), Pair("Base_2", 3)));
    EXPECT_THAT(StarRating::ins().ranges, ElementsAre(Pair(500, INT_MAX), Pair(10, INT_MAX), Pair(0, 0)));

    EXPECT_EQ(kindAt(0, 0), "Base_1");
    // One drawn tile fills a 2 x 2 square, with the drawn cell (2, 0) as its lower left corner.
    for (const Coord at : {Coord{2, 0}, Coord{3, 0}, Coord{2, 1}, Coord{3, 1}})
        EXPECT_EQ(kindAt(at.x, at.y), "BigBox_001");
    EXPECT_EQ(kindAt(5, 5), "Base_4");
    // In layer "0" the unknown kind leaves just its own cell empty, as the lines below it are
    // still loaded.
    EXPECT_EQ(kindAt(6, 5), "");
    // Only the main pieces appear, from the top line down; the entities above and below them are drawn with them.
    EXPECT_THAT(appeared, ElementsAre("Base_4", "Base_1", "BigBox_001"));
    // The hook refers to a local list and outlives the test unless it is taken off.
    BoardViews::ins().appear = nullptr;

    // The lock is counted into the piece below it; a kind the table lacks ends the layer.
    ASSERT_EQ(cellAt(0, 0).entityLayers.size(), 1u);
    EXPECT_EQ(cellAt(0, 0).entityLayers[0]->cell, &cellAt(0, 0));
    const Entity& locked = *cellAt(0, 0).entity;
    // The lock is felt by the piece itself: its match, swap and fall counts add up to 3.
    EXPECT_EQ(locked.match.lockCount + locked.swap.lockCount + locked.fall.lockCount, 3);
    // The cover is drawn at column 3, after the unknown kind at column 1 where the layer ended, so
    // it is not placed.
    EXPECT_TRUE(cellAt(3, 0).entityLayers.empty());
    // Layer "-1" goes to the entities below the piece, and the short name "Pad" yields Pad_001.
    ASSERT_EQ(cellAt(5, 5).entityLayersNegative.size(), 1u);
    EXPECT_EQ(cellAt(5, 5).entityLayersNegative[0]->kindId, "Pad_001");

    ASSERT_EQ(Map::ins().emitter.size(), 1u);
    const Emitter& emitter = *Map::ins().emitter[0];
    EXPECT_EQ(emitter.coord, (Coord{4, 10}));
    EXPECT_EQ(emitter.mode, Emitter::Mode::M2);
    EXPECT_EQ(emitter.probability.items.size(), 2u);
    // Base_5 with weight 0 stays in the probability items but is left out of the order, where
    // Base_1 appears once despite its weight of 2.
    EXPECT_THAT(emitter.rndOrder.ids, ElementsAre("Base_1"));
}

TEST_F(LevelLoaderTest, BeltsRunFromTheEndFoundFirstAndPortalsPairById) {
    // The portal types come in different letter cases, and all of them must be understood.
    const std::vector<Tile> tiles = {{{"Id", "ring"}},
                                     {{"Id", "bend"}, {"Direction", "1"}},
                                     {{"Id", "p1"}, {"Type", "Start"}},
                                     {{"Id", "p1"}, {"Type", "exit"}},
                                     {{"Id", "p2"}, {"Type", "START"}}};
    // A closed square, a U open downward, and a second drawing of the U's tile.
    const LayerText belts = layer(
        "Conveyor",
        {{5, 0, 1}, {6, 0, 1}, {5, 1, 1}, {6, 1, 1}, {0, 7, 2}, {1, 7, 2}, {2, 7, 2}, {0, 8, 2}, {2, 8, 2}, {9, 9, 2}});
    // The first pair has its start at (1, 1) and its exit at (1, 5) on the board. The other id has
    // two starts and no exit: the start read later, at (8, 1), replaces the one at (7, 1), and the
    // second cell stays null.
    const LayerText portals = layer("Portal", {{1, 9, 3}, {1, 5, 4}, {7, 9, 5}, {8, 9, 5}});
    LevelLoader_Tilemap::load(tmx(tiles, {belts, portals}));

    const std::vector<Conveyor>& conveyors = ConveyorMgr::ins().data;
    ASSERT_EQ(conveyors.size(), 2u);
    EXPECT_EQ(conveyors[0].type, Conveyor::Type::Loop);
    // The closed belt starts at the cell found first, (5, 10), then goes right, down and back
    // left.
    EXPECT_THAT(coordsOf(conveyors[0]), ElementsAre(Coord{5, 10}, Coord{6, 10}, Coord{6, 9}, Coord{5, 9}));
    EXPECT_EQ(conveyors[1].type, Conveyor::Type::Oneway);
    // Walked from the end at (2, 2), then reversed.
    EXPECT_THAT(coordsOf(conveyors[1]), ElementsAre(Coord{0, 2}, Coord{0, 3}, Coord{1, 3}, Coord{2, 3}, Coord{2, 2}));

    const auto& pairs = PortalMgr::ins().data;
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0]->cell1, &cellAt(1, 1));
    EXPECT_EQ(pairs[0]->cell2, &cellAt(1, 5));
    EXPECT_EQ(pairs[1]->cell1, &cellAt(8, 1));
    EXPECT_EQ(pairs[1]->cell2, nullptr);
    // The cell test answers yes for the exit of a pair and no for its entrance.
    EXPECT_TRUE(CellTest::testPortal(Map::ins(), 1, 5));
    EXPECT_FALSE(CellTest::testPortal(Map::ins(), 1, 1));
}

TEST_F(LevelLoaderTest, AMissingOrMalformedLevelNamesItsFileAndWhy) {
    // The map defines a single tile, so a layer value of 2 names a tile that does not exist.
    const std::vector<Tile> base = {{{"Base_1", "1"}}};
    LayerText shortLayer = layer("0", {}, Steps);
    shortLayer.lines.pop_back();
    // Each case holds the level id, the file's text and a part of the expected message. Without a
    // text no file is written, which is the case of the missing level.
    const std::vector<std::tuple<std::string, std::optional<std::string>, std::string>> cases = {
        {"900", std::nullopt, "900.tmx: the level cannot be read"},
        {"901", "<map><layer", "901.tmx: no Tiled map"},
        {"902", tmx(base, {shortLayer}), "layer \"0\" is not 11 x 11"},
        {"903", tmx(base, {layer("0", {{3, 3, 2}}, Steps)}), "draws tile 2 at column 3, line 3"},
        {"904", tmx(base, {layer("0", {})}), "layer \"0\" has no properties"},
        {"905", tmx(base, {layer("0", {}, "<property name=\"StepCount\" value=\"many\"/>")}), "\"many\""},
        {"906", tmx(base, {layer("0", {}, Steps + "<property name=\"PassTarget\">Base_1:2\nBase_1:3</property>")}),
         "Base_1 twice"},
        {"907", tmx({{{"Base_1", "x"}}}, {layer("0", {{0, 0, 1}}, Steps)}), "weight"},
        {"908", tmx({{{"Id", "p"}}}, {layer("Portal", {{0, 0, 1}})}), "no property \"Type\""},
        {"909", tmx(base, {layer("0", {}, Steps + "<property name=\"StarRating\">\n</property>")}),
         "StarRating has no thresholds"},
    };
    for (const auto& [id, text, problem] : cases) {
        if (text) writeData(LevelLoader::pathOf(id), *text);
        Param::ins().id = id;
        // A load that throws may already have filled in goals or cells, so both are emptied before
        // each case.
        PlayerMgr::ins().local.passTarget.collection.clear();
        Map::ins().clear();
        Map::ins().init();
        try {
            LevelLoader::load();
            // Reached when the load does not throw, which is itself the failure.
            ADD_FAILURE() << id << " loaded";
        } catch (const LevelError& e) {
            // The path is checked apart from the problem, because most of the expected texts do
            // not contain the file name.
            EXPECT_THAT(e.what(), HasSubstr("config/game_level/level/" + id + ".tmx: ")) << id;
            EXPECT_THAT(e.what(), HasSubstr(problem)) << id;
        }
    }
}
