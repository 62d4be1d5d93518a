/*
 * Covers the ground the match board stands on: making pieces from table rows, pooling them, tying
 * them to cells, and finding cells by coordinate, point or ray. A piece normally comes from
 * EntityCache, is tied to its first cell by EntityCellRelation and then, if it is larger than one
 * cell, spread over the rest by EntityCellRelation2; it is untied in the reverse order. The map,
 * the cache and the layer nodes are reached through shared instances, so the tests set them up as
 * they need before asking. Rows count upwards from the bottom, so y = 10 is the top of the 11 by
 * 11 board.
 */
#include <gmock/gmock.h>

#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "GameMt/MtTest.h"
#include "GameMt/rules/board/EntityFactory.h"
#include "GameMt/rules/board/MapNode.h"
#include "GameMt/rules/config/ConfigLoader.h"
#include "Ox/table/Record.h"

using namespace GameMt;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Turns cells into coordinates, so that a failed match prints places rather than pointers.
std::vector<Coord> coordsOf(const std::vector<Cell*>& cells) {
    std::vector<Coord> coords;
    for (const Cell* cell : cells) coords.push_back(cell->coord);
    return coords;
}

// Only for coordinates on the board, from 0 to 10 each way: getCell gives null beyond that, and it
// is dereferenced here unchecked.
Cell& cellAt(int x, int y) { return *MapHelper::getCell(x, y); }

} // namespace

class BoardTest : public MtTest {};

TEST_F(BoardTest, TheFactoryReadsEveryColumnOfTheRow) {
    writeEntities(
        "Jelly\tTRUE\tfalse\tRed,,Blue\tCombineAndMatch\t3\tfalse\ttrue\tFalse\tHitCollect\t"
        "Hp2:fx/a\\nDie1:fx/b\\nGlow:fx/c\\nDieX:fx/d\\nHp50:fx/e\tHp1:s/a\\nDie:s/b\\n GetHurt :s/c\t\t\t\t\n"
        "Plain\tfalse\n");

    const Entity& jelly = *EntityFactory::create("Jelly");
    EXPECT_EQ(jelly.kindId, "Jelly");
    EXPECT_TRUE(jelly.fall.enabled);
    EXPECT_FALSE(jelly.fall.enabledBevel);
    EXPECT_EQ(jelly.match.idMain, "Red");
    // The cell reads "Red,,Blue": the gap between the commas is dropped, and the first name
    // becomes the main id while still being listed among the ids.
    EXPECT_THAT(jelly.match.ids, ElementsAre("Blue", "Red"));
    EXPECT_EQ(jelly.swap.type, ComSwap::Type::CombineAndMatch);
    EXPECT_EQ(jelly.life.hp, 3);
    EXPECT_EQ(jelly.life.hpMax, 3);
    EXPECT_FALSE(jelly.life.canBeHurt);
    EXPECT_TRUE(jelly.life.canBeHurtBySputter);
    EXPECT_FALSE(jelly.life.canBlockHurt);
    EXPECT_EQ(jelly.skill.type, SkillType::HitCollect);
    const EntityPresentation::Effect& effect = *jelly.presentation.effect;
    // Keys are sorted by how they begin. Hp2 becomes the entry for 2 hit points, while Hp50 is
    // left out of this map; Die1 and DieX both count as die effects whatever follows the word. All
    // five keys, Glow and Hp50 among them, can still be found by name in data.
    EXPECT_THAT(effect.hp, ElementsAre(Pair(2, "fx/a")));
    EXPECT_THAT(effect.die, ElementsAre("fx/b", "fx/d"));
    EXPECT_EQ(effect.data.size(), 5u);
    EXPECT_THAT(effect.data.at("Glow"), ElementsAre("fx/c"));
    const EntityPresentation::Sound& sound = *jelly.presentation.sound;
    EXPECT_THAT(sound.hp, ElementsAre(Pair(1, "s/a")));
    EXPECT_THAT(sound.die.value(), ElementsAre("s/b"));
    // The row has spaces around GetHurt, so keys are trimmed before they are matched.
    EXPECT_EQ(sound.getHurt, "s/c");

    // Empty cells keep the defaults, and kinds without effects share one empty set.
    const Entity& plain = *EntityFactory::create("Plain");
    const Entity& other = *EntityFactory::create("Plain");
    EXPECT_FALSE(plain.fall.enabled);
    EXPECT_TRUE(plain.fall.enabledBevel);
    EXPECT_FALSE(plain.match.idMain);
    EXPECT_EQ(plain.swap.type, ComSwap::Type::Match);
    EXPECT_EQ(plain.life.hpMax, 1);
    EXPECT_TRUE(plain.life.canBlockHurt);
    EXPECT_EQ(plain.skill.type, SkillType::None);
    EXPECT_TRUE(plain.presentation.effect->data.empty());
    // Compares the pointers, not the contents. Since the empty set is shared, adding an effect
    // through one piece would show up on the others.
    EXPECT_EQ(plain.presentation.effect, other.presentation.effect);
    // A kind with no sounds has no die list at all, so the optional must be tested before it is
    // read.
    EXPECT_FALSE(plain.presentation.sound->die);

    // An id without a row gives null rather than an exception; it is a row with faulty cells that
    // throws, as tested below.
    EXPECT_EQ(EntityFactory::create("Missing"), nullptr);
}

// Goal icons show the kind's view; a kind without one, or an id the table lacks, has no icon rather than an error.
TEST_F(BoardTest, AKindWithoutAViewHasNoTemplate) {
    writeEntities("Unseen\tfalse\n");

    EXPECT_FALSE(EntityFactory::getPretentationPrefab("Unseen"));
    EXPECT_FALSE(EntityFactory::getPretentationPrefab("Missing"));
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(BoardTest, AFaultyRowIsATableErrorNamingItsPlace) {
    writeEntities(
        "NoFall\t\n"
        "BadSkill\ttrue\t\t\t\t\t\t\t\tJump\n");
    // The fall column is the one that may not be left empty, unlike the others, which have
    // defaults. The fault comes to light when the kind is created, not when the table is written.
    EXPECT_THROW(EntityFactory::create("NoFall"), Ox::TableError);
    try {
        EntityFactory::create("BadSkill");
        FAIL();
    } catch (const Ox::TableError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("entity.xml"));
        EXPECT_THAT(e.what(), testing::HasSubstr("Jump"));
    }
}

// An old id is turned into the current kind when the row is looked up, so the piece carries the
// current name. The pool does not translate: it files a piece under its kind and searches under
// the id exactly as asked.
TEST_F(BoardTest, OldIdsNameTheirRowsButThePoolIsKeyedAsAsked) {
    for (const auto& [alias, kind] :
         std::vector<std::pair<std::string, std::string>>{{"Pad", "Pad_001"},
                                                          {"Pad2", "Pad_002"},
                                                          {"Cover", "Cover_001"},
                                                          {"Coalition4Cell", "FourCell_001"},
                                                          {"Box2", "Box_002"},
                                                          {"General_1", "Base_1"},
                                                          {"General_5", "Base_5"},
                                                          {"BombArea_0", "BombArea"},
                                                          {"Gun_0", "Gun"},
                                                          {"Base_3", "Base_3"}})
        EXPECT_EQ(EntityFactory::create(alias)->kindId, kind) << alias;

    EntityCache& cache = EntityCache::ins();
    Entity& piece = *cache.get("Base_2");
    // Wears the piece down in several ways before it is pooled, to show which traces are wiped on
    // reuse and which stay.
    piece.life.hp = 0;
    piece.match.lockCount = piece.fall.lockCount = piece.swap.lockCount = 2;
    piece.data["hits"] = 3;
    cache.put(piece);
    // Returning a piece twice must not store it twice, or two later requests would be given the
    // same piece.
    cache.put(piece);
    EXPECT_EQ(cache.data.at("Base_2").size(), 1u);

    // A Base_2 is waiting in the pool, but it is asked for by its old id, so the search misses it
    // and a new piece of the same kind is made.
    Entity* fresh = cache.get("General_2");
    EXPECT_NE(fresh, &piece);
    EXPECT_EQ(fresh->kindId, "Base_2");

    Entity* reused = cache.get("Base_2");
    ASSERT_EQ(reused, &piece);
    EXPECT_EQ(piece.life.hp, 1);
    EXPECT_EQ(piece.match.lockCount + piece.fall.lockCount + piece.swap.lockCount, 0);
    // Reuse restores the hit points and clears the locks but leaves the free-form data as it was,
    // so code that keeps something there has to reset it itself.
    EXPECT_EQ(std::any_cast<int>(piece.data.at("hits")), 3);
}

TEST_F(BoardTest, TwoByTwoPiecesFillTheirBlock) {
    Entity& box = *EntityCache::ins().get("BigBox_001");
    EntityCellRelation::bind(box, cellAt(3, 4));
    // The first bind sets the piece's own cell, and this one works out the rest of the block from
    // it, to the right and upwards, so the order of the two cannot be changed.
    EntityCellRelation2::bind(box);
    EXPECT_THAT(coordsOf(*box.cellsExpanded), ElementsAre(Coord{4, 4}, Coord{3, 5}, Coord{4, 5}));
    for (const Coord at : {Coord{3, 4}, Coord{4, 4}, Coord{3, 5}, Coord{4, 5}})
        EXPECT_EQ(cellAt(at.x, at.y).entity, &box) << at.toString();
    EXPECT_EQ(box.cell, &cellAt(3, 4));
    int visits = 0;
    MapTraversal::allEntities([&](Entity& entity) { visits += &entity == &box; });
    // The traversal goes by cells, so a piece that fills four of them is visited four times. Code
    // that must act once per piece has to guard against that.
    EXPECT_EQ(visits, 4);

    EntityCellRelation2::unbind(box);
    EntityCellRelation::unbind(box);
    MapTraversal::allCells([](Cell& cell) { EXPECT_EQ(cell.entity, nullptr) << cell.coord.toString(); });
    // The list of further cells outlives the unbinding, so its being filled does not mean that the
    // piece is on the board.
    EXPECT_EQ(box.cellsExpanded->size(), 3u);

    Entity& leader = *EntityCache::ins().get("FourCell_001");
    // The leader comes first and its four parts follow in the order lower left, lower right, upper
    // left, upper right. The parts are what the cells hold; the leader only remembers the first
    // cell, so looking up a cell never yields the leader itself.
    const std::vector<Entity*>& members = leader.coalition->members;
    ASSERT_EQ(members.size(), 5u);
    EntityCellRelation::bind(leader, cellAt(3, 4));
    EntityCellRelation2::bind(leader);
    EXPECT_EQ(leader.cell, &cellAt(3, 4));
    EXPECT_EQ(cellAt(3, 4).entity, members[1]);
    EXPECT_EQ(cellAt(4, 4).entity, members[2]);
    EXPECT_EQ(cellAt(3, 5).entity, members[3]);
    EXPECT_EQ(cellAt(4, 5).entity, members[4]);
    EXPECT_EQ(members[0], &leader);
    EXPECT_EQ(members[4]->kindId, "FourCellPart_4");
    EXPECT_EQ(members[4]->coalition, leader.coalition);

    // Near the edge the block would leave the board.
    Entity& late = *EntityCache::ins().get("BigBox_001");
    // The block would need column 11, which does not exist. The first bind succeeds, since it
    // concerns (10, 0) alone, and the second one throws.
    EntityCellRelation::bind(late, cellAt(10, 0));
    EXPECT_THROW(EntityCellRelation2::bind(late), std::runtime_error);
}

TEST_F(BoardTest, ACellListsItsEntitiesFromTheTopAndUnbindsFromAnyLayer) {
    Cell& cell = cellAt(2, 2);
    Entity& piece = *EntityCache::ins().get("Base_1");
    Entity& low = *EntityCache::ins().get("Lock_001");
    Entity& high = *EntityCache::ins().get("Cover_001");
    Entity& pad = *EntityCache::ins().get("Pad_001");
    EntityCellRelation::bind(piece, cell);
    cell.entityLayers = {&low, &high};
    cell.entityLayersNegative = {&pad};
    // The layers are filled by hand, so the way back from piece to cell has to be set by hand as
    // well; unbinding starts from the piece and finds its cell through it.
    low.cell = high.cell = pad.cell = &cell;
    // Within entityLayers the last entry lies on top, so the list runs backwards through them,
    // then takes the cell's main piece and ends with the negative layer.
    EXPECT_THAT(CellEntityHelper::getAllEntitis(cell), ElementsAre(&high, &low, &piece, &pad));

    EntityCellRelation::unbind(low);
    EXPECT_EQ(low.cell, nullptr);
    EXPECT_THAT(cell.entityLayers, ElementsAre(&high));
    EntityCellRelation::unbind(pad);
    EXPECT_TRUE(cell.entityLayersNegative.empty());
    EntityCellRelation::unbind(piece);
    EXPECT_EQ(cell.entity, nullptr);
    EXPECT_EQ(piece.cell, nullptr);
    EXPECT_THAT(CellEntityHelper::getAllEntitis(cell), ElementsAre(&high));
}

TEST_F(BoardTest, TheGridIsWalkedAndHitByItsTiles) {
    EXPECT_EQ(MapHelper::getCell(11, 0), nullptr);
    EXPECT_EQ(MapHelper::getCell(0, -1), nullptr);
    EXPECT_EQ(MapHelper::getCell(10, 10)->coord, (Coord{10, 10}));
    EXPECT_THAT(CoordExpand::exe4({0, 0}), ElementsAre(Coord{0, 1}, Coord{1, 0}, Coord{0, -1}, Coord{-1, 0}));

    std::vector<Coord> order;
    MapTraversal::allCells([&](Cell& cell) { order.push_back(cell.coord); });
    // 11 columns by 11 rows. Index 11 is therefore the first cell of the second row walked: (0, 1)
    // going up from the bottom, (0, 9) coming down from the top.
    ASSERT_EQ(order.size(), 121u);
    EXPECT_EQ(order[1], (Coord{1, 0}));
    EXPECT_EQ(order[11], (Coord{0, 1}));
    order.clear();
    MapTraversal::allCellsTopBottom([&](Cell& cell) { order.push_back(cell.coord); });
    EXPECT_EQ(order[0], (Coord{0, 10}));
    EXPECT_EQ(order[11], (Coord{0, 9}));

    MapTraversal::allCells([](Cell& cell) {
        const Engine::Vec2 centre = MapCoordCalc::toPos(cell.coord);
        cell.presentation.localPos = {centre, 0.0f};
    });
    // Tiles are 78 wide and a position is the tile's centre: (3 + 0.5) * 78 = 273 and (5 + 0.5) *
    // 78 = 429.
    EXPECT_EQ(MapCoordCalc::toPos({3, 5}), (Engine::Vec2{273, 429}));
    // A shared edge belongs to the tile to its right or above it, so 78 is already column 1 while
    // 77.9 is still column 0. By the same rule 858 = 11 * 78 is just past the board.
    EXPECT_EQ(CellHitTest::exe({78, 39})->coord, (Coord{1, 0}));
    EXPECT_EQ(CellHitTest::exe({39, 78})->coord, (Coord{0, 1}));
    EXPECT_EQ(CellHitTest::exe({77.9f, 77.9f})->coord, (Coord{0, 0}));
    EXPECT_EQ(CellHitTest::exe({-0.5f, 39}), nullptr);
    EXPECT_EQ(CellHitTest::exe({858, 39}), nullptr);
}

TEST_F(BoardTest, WorldPointsAndRaysFindTheirCells) {
    const Engine::NodeRef layer = Engine::Node::create("0");
    layer->setPosition(Engine::Vec3{-400, -300, 0});
    layer->setScale(0.5f);
    MapNode::ins().entityLayer0 = layer;
    // Board-local (117, 200) is tile (1, 2); past the left edge the division still truncates to column 0.
    EXPECT_EQ(MapCoordCalc::toCoord({-400 + 117 * 0.5f, -300 + 200 * 0.5f, 0}), (Coord{1, 2}));
    EXPECT_EQ(MapCoordCalc::toCoord({-400 - 70 * 0.5f, -300, 0}), (Coord{0, 0}));
    // The layer node belongs to this test only, so the shared instance must not go on holding it.
    MapNode::ins().entityLayer0 = {};

    // No camera exists yet, so there is no ray to cast, and the answer is null instead of an
    // error.
    EXPECT_EQ(CellHitTest::exe3d({0, 0}), nullptr);
    lay("12");
    const Engine::NodeRef eye = Engine::Node::create("Eye");
    eye->setPosition(Engine::Vec3{0, 0, -1000});
    const Engine::Ref<Engine::Camera> camera = eye->add<Engine::Camera>();
    const Engine::NodeRef view = Engine::Node::create("Piece");
    view->setPosition(Engine::Vec3{200, 0, 0});
    const Engine::NodeRef main = Engine::Node::create("Main", view);
    // The collider sits on a child of the view. The ray hits that child, and the cell is found
    // because the view above it is the root of the cell's piece.
    main->add<Engine::Collider>()->size = {100, 100, 10};
    cellAt(1, 0).entity->presentation.root = view;
    // The screen point is taken from the camera, so the test does not depend on the size of the
    // screen. A point 300 higher misses the collider, which reaches only 50 from its centre.
    const Engine::Vec2 seen = camera->project({200, 0, 0}).value();
    EXPECT_EQ(CellHitTest::exe3d(seen), &cellAt(1, 0));
    EXPECT_EQ(CellHitTest::exe3d(seen + Engine::Vec2(0, 300)), nullptr);
}

TEST_F(BoardTest, SlideTestsLookAtWhatStandsAbove) {
    // The top line of the picture is the highest row, so the blockers X stand at (0, 2) and (1,
    // 0), and the piece is at (0, 0).
    lay("X..\n"
        "...\n"
        "1X.\n");
    const Map& map = Map::ins();
    // A place beyond the board's side counts like a blocker here, while a cell with an ordinary
    // piece does not.
    EXPECT_TRUE(CellTest::test1(map, -1, 0));
    EXPECT_TRUE(CellTest::test1(map, 1, 0));
    EXPECT_FALSE(CellTest::test1(map, 0, 0));
    EXPECT_TRUE(CellTest::test2(map, 1, 0));
    EXPECT_FALSE(CellTest::test2(map, 0, 0));
    EXPECT_TRUE(CellTest::test4(map, 0, 0));
    // Column 0 rises past an empty cell to the blocker; column 2 to the board's top edge.
    EXPECT_TRUE(CellTest::test5(map, 0, 1));
    EXPECT_TRUE(CellTest::test5(map, 2, 0));
    // The climb begins at the given cell itself: (0, 0) holds a piece and fails at once, though
    // (0, 1) right above it passes.
    EXPECT_FALSE(CellTest::test5(map, 0, 0));
    EXPECT_TRUE(CellTest::isEmpy(map, 0, 1));
    // Row 11 is above the board and counts as empty, so callers that need a real cell must check
    // the range themselves.
    EXPECT_TRUE(CellTest::isEmpy(map, 0, 11));
    EXPECT_FALSE(CellTest::isEmpy(map, 1, 0));
}

TEST_F(BoardTest, APooledViewIsHiddenAndComesBackAsNew) {
    Entity& piece = *EntityCache::ins().get("Base_1");
    const Engine::NodeRef view = Engine::Node::create("Piece");
    piece.presentation.root = view;
    view->setScale(0.2f);
    view->setAngle(30);
    view->alpha = 0.5f;
    // Still running when the piece is pooled. Were it not stopped there, it would go on moving a
    // hidden view and then the piece that reuses it.
    Engine::moveTo(view, Engine::Vec2{100, 0}, 1.0f);

    EntityCache::ins().put(piece);
    EXPECT_FALSE(view->isActive());
    EXPECT_FALSE(Engine::hasTweens(view));

    // Started while the view lies in the pool, to show that taking a piece out clears its tweens
    // again and does not rely on putting it back having done so.
    Engine::every(view, 0.1f, [] {});
    ASSERT_EQ(EntityCache::ins().get("Base_1"), &piece);
    EXPECT_TRUE(view->isActive());
    EXPECT_EQ(view->scale(), Engine::Vec3(1));
    EXPECT_EQ(view->rotation(), Engine::Vec3(0));
    EXPECT_EQ(view->alpha, 1.0f);
    EXPECT_FALSE(Engine::hasTweens(view));
}

TEST_F(BoardTest, TheBoardFindsItsLayerNodesAsFarAsTheyGo) {
    const Engine::NodeRef board =
        Engine::Node::create("Board", Engine::Node::create("World", Engine::Node::create("Canvas")));
    for (const char* name : {"bg", "Hint", "EffectFloor", "Effect", "Effect2"}) Engine::Node::create(name, board);
    const Engine::NodeRef entities = Engine::Node::create("Entity", board);
    // The numbered layers are collected from 1 upwards until a number is missing. Without a "3"
    // the search ends after "2", and "4" is not picked up. Layer 0 is kept on its own, so
    // entityLayers[1] is the node named "2".
    for (const char* name : {"0", "1", "2", "4", "-1"}) Engine::Node::create(name, entities);

    MapNodeInit::exe();
    const MapNode& nodes = MapNode::ins();
    EXPECT_EQ(nodes.root, board);
    EXPECT_EQ(nodes.effect2->name, "Effect2");
    EXPECT_EQ(nodes.entityLayer0->name, "0");
    ASSERT_EQ(nodes.entityLayers.size(), 2u);
    EXPECT_EQ(nodes.entityLayers[1]->name, "2");
    ASSERT_EQ(nodes.entityLayersNegative.size(), 1u);
    EXPECT_EQ(nodes.entityLayersNegative[0]->name, "-1");

    board->find("Hint")->destroy();
    // Lets a frame pass so that the destroyed node is gone from the tree before the search is
    // repeated. The plain layers such as Hint are required, unlike the numbered ones, so a missing
    // one throws.
    runFrames(1);
    EXPECT_THROW(MapNodeInit::exe(), std::exception);
}
