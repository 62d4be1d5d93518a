/*
 * Tries out building, replacing, cooking, ordering, rebuilding, clearing and customer timing on a
 * small floor. The fixture writes its own config tables, loads them, lays out the cells and then
 * registers where each location stands, so a test only has to name a location and a grade.
 * Articles come into being either through build(), which goes by location and keeps the player's
 * record, or through ArticleFactory and ArticlePlace, which go by article id alone. Results are
 * read back from shared static state: the article lists, the cells' obstacle flags and Player. The
 * destructor empties the lists and the map, since they would otherwise outlive the test.
 */
#include <gmock/gmock.h>

#include "Common/account/Account.h"
#include "Common/config/StringTables.h"
#include "Engine/scene/Scenes.h"
#include "GameSim/SimTest.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/articles/ArticlePlace.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/articles/Recovery.h"
#include "GameSim/management/building/Building.h"
#include "GameSim/management/building/Obstacles.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/customers/CustomerFlow.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/bubbles/Bars.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/Isometric.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/data/Unzip.h"
#include "Ox/text/StringTable.h"
#include "app/Game.h"

using namespace Engine;
using namespace GameSim;
using testing::ElementsAre;
using testing::IsEmpty;

/// A six-by-six walkable floor, the world's layers, and a few articles of the test's own.
class ArticlesTest : public SimTest {
protected:
    ArticlesTest() {
        // Where the restaurant's dialogs stand.
        Bistro::registerComponents();
        ship("scenes/SimTest.xml", "<scene><canvas name='Canvas'><node name='Ui'/></canvas></scene>");
        Scenes::load("SimTest");
        Ox::ZipHelper::ExtractAll(Ox::StreamingAssetReader::read("PersistentData.zip").value(), data.string());
        Common::CfgStringTableLoader::exe();
        Ox::StringTable::setCurrentTableName(Ox::StringTable::data().begin()->first);
        runFrames(1);
        // These templates have to exist before an article is created, because the Presentaion
        // column below refers to them as Test/<name>. The rows Odd and Twice have no template of
        // their own and borrow Heap's.
        for (const char* name : {"Table", "Table2", "Oven", "Oven2", "Rug", "Heap", "Counter"})
            ship(std::string("templates/Test/") + name + ".xml", "<node><node name='Main' size='100,50'/></node>");
        writeEmptyTables();
        // Table2 is two cells wide, so at (1,1) it also blocks (2,1), which is how the tests tell
        // the two tables apart on the map. Odd and Twice are there for the parsing test: Odd gives
        // its type as a number and leaves cells blank, and Twice lists seat 4 two times. The
        // doubled backslash in Odd puts a literal \n inside the cell instead of ending the row.
        writeTable("article",
                   "[Main]\nid\tPresentaion\tTileScope\tOrientation\tType\tDineSeat\tCustomData\n"
                   "Table\tTest/Table\tRect:0,0,1,1\t0\tDiningTable\t4,8\n"
                   "Table2\tTest/Table2\tRect:0,0,2,1\t0\tDiningTable\t4,8\n"
                   "Oven\tTest/Oven\tRect:0,0,1,1\t4\tRoaster\n"
                   "Oven2\tTest/Oven2\tRect:0,0,1,1\t4\tRoaster\n"
                   "Counter\tTest/Counter\tRect:0,0,1,1\t6\tFoodWorktop\n"
                   "Rug\tTest/Rug\tRect:0,0,1,1\t0\tNone\n"
                   "Heap\tTest/Heap\tRect:0,0,1,1\t0\tNone\n"
                   "Odd\tTest/Heap\t\t\t3\t\ta=1|b = 2\\nc\\na=3\n"
                   "Twice\tTest/Heap\t\t\tDiningTable\t4,4\n");
        // The position of a Grade row among the rows with its id is the grade index that build()
        // takes: for Hall/Table, 0 is Table and 1 is Table2. Hall/Loose uses the same article as
        // Hall/Table but with alignment None, so the two differ only in whether they snap to a
        // tile.
        writeTable("build",
                   "[Main]\nid\tPlaceLayer\tAlignmentType\tAppearAnim\n"
                   "Hall/Table\tGound\t\t\nHall/Loose\tGound\tNone\t\nKitchen/Oven\tGound\t\t\n"
                   "Hall/Rug\tFloor_1\t\tFall\n"
                   "[Grade]\nid\tCondition_StoreGrade\tCost_Money\tCost_Money2\tScoreArticle\tArticleID\n"
                   "Hall/Table\t0\t0\t0\t1\tTable\nHall/Table\t0\t0\t0\t1\tTable2\n"
                   "Hall/Loose\t0\t0\t0\t1\tTable\n"
                   "Kitchen/Oven\t0\t0\t0\t1\tOven\nKitchen/Oven\t0\t0\t0\t1\tOven2\n"
                   "Hall/Rug\t0\t0\t0\t1\tRug\n");
        // Both obstacles use the article Heap. An obstacle standing on the floor therefore carries
        // the id Heap, not Junk or More, and a test has to tell the two apart by their cells.
        writeTable("obstacle", "[Main]\nid\tArticleId\tCostMoney\nJunk\tHeap\t50\nMore\tHeap\t50\n");
        writeTable("food",
                   "[Main]\nid\tMakingFacility\tMakingDuration\n001\tRoaster\t10\n"
                   "[Grade]\nid\tCost_Money\tCost_Money4\tPrice\tScoreFood\n001\t0\t0\t10\t1\n");
        // Must follow the last writeTable and precede locate(), which looks its location up in
        // CfgBuild::data, and the two CfgObstacle entries that get their positions below.
        ConfigLoader::loadTable();

        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y) {
                auto vertex = std::make_unique<Vertex>();
                vertex->coord = {x, y};
                vertex->pos =
                    Vec3(IsometricCoordConvert::coordToPosition(TileMap::tileWidth, TileMap::tileHeight, x, y), 0);
                // The plain pointer is taken before the move on the next line, since get() would
                // return null afterwards. Graph ends up owning the vertex and VertexMgr only finds
                // it by coordinate.
                VertexMgr::ins().data[VertexMgr::key(x, y)] = vertex.get();
                Graph::ins().vertexes.push_back(std::move(vertex));
            }
        GraphGen2::exe();

        WorldNode& world = WorldNode::ins();
        world.root = Node::create("World");
        world.ground = Node::create("Ground", world.root);
        for (const char* name : {"Floor1", "Floor2", "Floor3"}) world.floor.push_back(Node::create(name, world.root));
        Prefab::ins().food["001"] = Node::create("Dish");
        Prefab::ins().food["001"]->setActive(false);

        // The overlaps are intended: the table, the rug and the obstacle More all sit at (1,1),
        // which lets the tests check who blocks a shared cell and what finds no room. Hall/Loose
        // is put 10 units off its cell's centre so that snapping would show.
        locate("Hall/Table", {cell(1, 1)});
        locate("Hall/Loose", {cell(4, 4) + Vec3(0, 10, 0)});
        locate("Kitchen/Oven", {cell(3, 1)});
        locate("Hall/Rug", {cell(1, 1)});
        CfgObstacle::data.at("Junk").pos = Vec2(cell(1, 3));
        CfgObstacle::data.at("More").pos = Vec2(cell(1, 1));
    }

    // The lists go first, then the lookup by coordinate, then the graph that owns the vertices, so
    // nothing is left pointing at cells that are gone.
    ~ArticlesTest() override {
        for (Articles* list :
             {&ArticleMgr::data, &DiningTableMgr::data, &MakeFoodArticleMgr::data, &FoodWorktopMgr::data})
            list->clear();
        OcclusionCtrl::clear();
        VertexMgr::ins().clear();
        Graph::ins().clear();
    }

    // Both helpers use the vertex they find without a null check, so x and y have to lie within 0
    // to 5.
    static Vec3 cell(int x, int y) { return VertexFind::coord(x, y)->pos; }
    static bool blocked(int x, int y) { return VertexFind::coord(x, y)->isObstacle; }

    // Adds the location or overwrites it, so a test can call it again to move one before building
    // there. The id needs a row in the build table, because at() throws for an unknown one, and
    // the entry keeps a pointer to that row.
    static const CfgBuildLocItem& locate(const std::string& id, std::vector<Vec3> positions) {
        CfgBuildLocItem& loc = CfgBuildLoc::data[id];
        loc = {.id = id, .posList = std::move(positions), .build = &CfgBuild::data.at(id)};
        return loc;
    }
    static const CfgBuildLocItem& loc(const std::string& id) { return CfgBuildLoc::data.at(id); }

    // Goes the way a build does in two steps: the preview makes the new articles, and ArticleBuild
    // then receives them through articlesNew. The preview has to run first or there would be
    // nothing to hand over. The idx counts grades from 0.
    static bool build(const std::string& id, int idx) {
        BuildIndicate preview;
        preview.exe(loc(id), idx);
        return ArticleBuild::exe(loc(id), idx, preview.articlesNew);
    }

    // Gives null when nothing stands at the location, so a test that dereferences the result must
    // have built there first. Where several articles stand, it gives the first.
    static Ref<Article> standing(const std::string& id) {
        const Articles found = ArticleMgr::at(loc(id));
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(ArticlesTest, AGroundArticleStandsOnItsTileOrWhereItIsPut) {
    // Moves the table's location 10 units off centre, the same offset as Hall/Loose, so that
    // alignment is the only thing that can make their final positions differ.
    locate("Hall/Table", {cell(1, 1) + Vec3(0, 10, 0)});
    ASSERT_TRUE(build("Hall/Table", 0));
    ASSERT_TRUE(build("Hall/Loose", 0));
    runFor(0.5);
    // Depth sorting gives them their z.
    EXPECT_EQ(Vec2(standing("Hall/Table")->presentation.root->position()), Vec2(cell(1, 1)));
    EXPECT_EQ(Vec2(standing("Hall/Loose")->presentation.root->position()), Vec2(cell(4, 4)) + Vec2(0, 10));
    EXPECT_TRUE(blocked(1, 1));
    EXPECT_TRUE(blocked(4, 4));
    // Two tables with the seats 4 and 8 each make four free seats.
    EXPECT_EQ(DiningTableHelper::getFreeSeatCount(), 4);
}

TEST_F(ArticlesTest, AGradeReplacesWhatStandsAtItsLocation) {
    ASSERT_TRUE(build("Hall/Table", 0));
    const Ref<Article> table = standing("Hall/Table");
    EXPECT_EQ(table->presentation.root->parent(), WorldNode::ins().ground);
    EXPECT_TRUE(blocked(1, 1));
    EXPECT_FALSE(blocked(2, 1));
    ASSERT_TRUE(table->data.dineTable);
    EXPECT_EQ(table->data.dineTable->seats.size(), 2u);
    // Seats are keyed by the numbers in the DineSeat column, 4 and 8, not by 0 and 1, and each
    // seat refers back to its table.
    EXPECT_EQ(table->data.dineTable->seats.at(8)->table, table);
    EXPECT_THAT(DiningTableMgr::data, ElementsAre(table));
    EXPECT_EQ(DiningTableHelper::getFreeSeatCount(), 2);
    EXPECT_EQ(Player::ins().build.at("Hall/Table").current, 0);
    EXPECT_THAT(readData("user/sim.xml"), testing::HasSubstr("Hall/Table"));

    // A grade replaces what stands: the wider table blocks one tile more, and the old one is gone.
    ASSERT_TRUE(build("Hall/Table", 1));
    // The old table is checked only after a frame has passed. Its Ref turns false once the article
    // itself is destroyed, which is a stricter check than finding it missing from the lists.
    runFrames(1);
    EXPECT_FALSE(table);
    const Ref<Article> wider = standing("Hall/Table");
    EXPECT_EQ(wider->data.id, "Table2");
    EXPECT_TRUE(blocked(1, 1));
    EXPECT_TRUE(blocked(2, 1));
    EXPECT_THAT(DiningTableMgr::data, ElementsAre(wider));
    EXPECT_THAT(Player::ins().build.at("Hall/Table").owned, ElementsAre(0, 1));

    // A grade owned before comes back for free, and frees the tile that only the wider one covered.
    ASSERT_TRUE(ArticleReplace::exe(loc("Hall/Table"), 0));
    EXPECT_TRUE(blocked(1, 1));
    EXPECT_FALSE(blocked(2, 1));
}

TEST_F(ArticlesTest, RemovingAFloorArticleFreesNoTileThatSomethingElseBlocks) {
    ASSERT_TRUE(build("Hall/Table", 0));
    ASSERT_TRUE(build("Hall/Rug", 0));
    const Ref<Article> rug = standing("Hall/Rug");
    EXPECT_EQ(rug->presentation.root->parent(), WorldNode::ins().floor[0]);
    // The rug goes first, while the table still holds the cell. The other way round, the check
    // could not show that removing one article leaves alone a cell that another one blocks.
    ArticlePlace::remove(rug);
    EXPECT_TRUE(blocked(1, 1)) << "the table still stands there";
    ArticlePlace::remove(standing("Hall/Table"));
    EXPECT_FALSE(blocked(1, 1));
}

TEST_F(ArticlesTest, ReplacingADeviceHandsItsOrdersToTheNewOne) {
    ASSERT_TRUE(build("Kitchen/Oven", 0));
    const Ref<Article> oven = standing("Kitchen/Oven");
    MakeFood::exe("001");
    MakeFood::exe("001");
    // Calls the device's step directly, so that the oven is already at work when it is replaced.
    // The order being cooked stays in the queue, which is why the successor is expected to hold
    // both orders and not just the waiting one.
    MakeFoodArticleSys::handle(oven);
    EXPECT_EQ(oven->data.makeFood->state, ComMakeFood::State::Working);
    const NodeRef bar = MakeFoodProgressUi::get(*oven)->root;

    ASSERT_TRUE(build("Kitchen/Oven", 1));
    runFrames(1);
    EXPECT_FALSE(bar) << "the old bar goes with the old device";
    const Ref<Article> successor = standing("Kitchen/Oven");
    EXPECT_THAT(MakeFoodArticleMgr::data, ElementsAre(successor));
    EXPECT_THAT(successor->data.makeFood->queue, ElementsAre("001", "001"));
}

TEST_F(ArticlesTest, AReplacementWaitsForTheDinersAndTheDishes) {
    ASSERT_TRUE(build("Hall/Table", 0));
    const Ref<Article> table = standing("Hall/Table");
    // A bare Role on the stack is enough to make the seat count as taken. The seat keeps only its
    // address, so the pointer has to be reset before the test ends and the Role goes away.
    Role diner;
    table->data.dineTable->seats.at(4)->role = &diner;
    EXPECT_FALSE(ArticleReplace::exe(loc("Hall/Table"), 1));
    EXPECT_EQ(standing("Hall/Table"), table);
    EXPECT_EQ(Player::ins().build.at("Hall/Table").current, 0);
    // One of the two seats is taken and the refused replacement has changed nothing, so one is
    // left.
    EXPECT_EQ(DiningTableHelper::getFreeSeatCount(), 1);
    table->data.dineTable->seats.at(4)->role = nullptr;
    runFrames(1);
}

TEST_F(ArticlesTest, ADishCooksInHalfItsTimeAndWaitsForAFreeSlot) {
    std::vector<Ref<Article>> counters;
    for (Vec3 at : {cell(5, 0), cell(5, 2)}) {
        counters.push_back(ArticleFactory::create("Counter"));
        ArticlePlace::place(counters.back(), at, PlaceLayer::Gound, AlignmentType::TileCenter);
    }
    const Ref<Article> oven = ArticleFactory::create("Oven");
    ArticlePlace::place(oven, cell(3, 3), PlaceLayer::Gound, AlignmentType::TileCenter);
    // Two counters with two slots each hold four dishes, so a fifth order is the smallest number
    // that has to wait. The table gives 10 seconds a dish and half of that is 5, so the dishes are
    // due at about 5, 10, 15, 20 and 25 seconds.
    for (int i = 0; i < 5; ++i) MakeFood::exe("001");
    MakeFoodArticleSys::update();
    MakeFoodArticleSys::start();
    // The bar over the device is its timer, and counts the orders it holds.
    const Ref<UiMakeFoodProgress> bar = MakeFoodProgressUi::get(*oven);
    EXPECT_TRUE(bar->root->isActive());
    EXPECT_EQ(bar->count->text(), "5");
    MakeFood::exe("001");
    EXPECT_EQ(bar->count->text(), "6");
    // Takes the sixth order straight back out of the queue, as the timings below count on five.
    oven->data.makeFood->queue.pop_back();

    // Looks at the counter just before and just after the 5 second mark: at 4.9 the first free
    // slot is still 0, and at 5.1 the dish lies there.
    runFor(4.9);
    EXPECT_EQ(FoodWorktopHelper::getFreeIdx(counters[0]), 0);
    runFor(0.2);
    const Ref<Food> first = counters[0]->data.foodWorktop->food[0];
    ASSERT_TRUE(first);
    EXPECT_EQ(first->presentation.root->parent(), counters[0]->presentation.root);
    // The position is relative to the counter, since the dish has just been shown to be its child.
    EXPECT_EQ(first->presentation.root->position(), Vec3(8, 57, -1));
    runFor(15);
    EXPECT_TRUE(counters[0]->data.foodWorktop->food[1]);
    EXPECT_TRUE(counters[1]->data.foodWorktop->food[0]);
    EXPECT_TRUE(counters[1]->data.foodWorktop->food[1]);

    // Every slot is taken: the fifth dish waits, done, and takes the first slot that frees.
    runFor(5);
    EXPECT_EQ(oven->data.makeFood->state, ComMakeFood::State::Completed);
    EXPECT_TRUE(bar->root->isActive()) << "the finished dish stays on show";
    EXPECT_EQ(bar->text->text(), Ox::StringTable::get("Ui#Game2_Cooked", {{"Food", FoodStringHelper::getName("001")}}));
    // Frees slot 0 of the second counter while the other three stay taken, so the waiting dish has
    // just one place to go. With it delivered, the queue is empty and the oven and its bar go
    // idle.
    FoodWorktopHelper::get2(counters[1], 0)->clearAway();
    runFor(0.5);
    EXPECT_TRUE(counters[1]->data.foodWorktop->food[0]);
    EXPECT_TRUE(oven->data.makeFood->queue.empty());
    EXPECT_EQ(oven->data.makeFood->state, ComMakeFood::State::Nonworking);
    EXPECT_FALSE(bar->root->isActive());
}

TEST_F(ArticlesTest, AnOrderGoesToTheLeastBusyDeviceOfItsKind) {
    std::vector<Ref<Article>> ovens;
    for (Vec3 at : {cell(3, 3), cell(4, 3)}) {
        ovens.push_back(ArticleFactory::create("Oven"));
        ArticlePlace::place(ovens.back(), at, PlaceLayer::Gound, AlignmentType::TileCenter);
    }
    // The first oven's queue is filled by hand, so at 2 orders against 0 the new one must go to
    // the second oven, although the first was placed earlier.
    ovens[0]->data.makeFood->queue = {"001", "001"};
    MakeFood::exe("001");
    EXPECT_EQ(ovens[1]->data.makeFood->queue.size(), 1u);
    // Both ovens still exist but are no longer listed, and orders are handed out from this list.
    // The first oven's count staying at 2 shows that the order reached nobody.
    MakeFoodArticleMgr::data.clear();
    MakeFood::exe("001");
    EXPECT_EQ(ovens[0]->data.makeFood->queue.size(), 2u) << "with no device in the kitchen the order is dropped";
}

TEST_F(ArticlesTest, TheRebuildStandsWhatWasSavedAndWhatStillHasRoom) {
    Player& player = Player::ins();
    player.build["Hall/Table"] = {.id = "Hall/Table", .owned = {0}, .current = 0};
    // The grade saved here is 2, while the table has only grades 0 and 1. Hall/Gone below has no
    // row at all. Each must cost one logged error and leave the other locations standing.
    player.build["Kitchen/Oven"] = {.id = "Kitchen/Oven", .owned = {0}, .current = 2};
    player.build["Hall/Gone"] = {.id = "Hall/Gone", .owned = {0}, .current = 0};
    player.build["Hall/Rug"] = {.id = "Hall/Rug", .owned = {0}, .current = 0};
    Recovery::exe();

    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("Kitchen/Oven 2"), testing::HasSubstr("Hall/Gone")));
    ASSERT_TRUE(standing("Hall/Table"));
    EXPECT_TRUE(standing("Hall/Rug"));
    EXPECT_FALSE(standing("Kitchen/Oven"));
    // "More" would stand on the table; "Junk" has room.
    std::vector<std::string> obstacles;
    for (const Ref<Article>& article : ArticleMgr::data)
        if (article->data.type == ArticleType::Obstacle) obstacles.push_back(article->data.id);
    // Both obstacles would show up as Heap, so the single entry proves that only one stands, and
    // the blocked cell (1,3) proves that it is Junk.
    EXPECT_THAT(obstacles, ElementsAre("Heap"));
    EXPECT_TRUE(blocked(1, 3));
}

TEST_F(ArticlesTest, ATapTakesTheNearestObstacleWithinReachAndClearingFreesItsTiles) {
    // With More marked as cleared and nothing built, Junk is the only article after the rebuild,
    // which is why front() can be taken for it.
    Player::ins().obstacleCleared = {"More"};
    Recovery::exe();
    const Ref<Article> junk = ArticleMgr::data.front();
    const Vec3 centre = junk->center();
    // The reach ends just short of 100 units from the centre: 99 still hits and exactly 100
    // misses, sideways and, in the tap below, upwards.
    EXPECT_EQ(ArticleClick::nearest(centre.x + 99, centre.y, 0), junk);
    EXPECT_FALSE(ArticleClick::nearest(centre.x + 100, centre.y, 0));
    EXPECT_FALSE(ArticleClick::exe(centre.x, centre.y + 100, 0));

    // Moves the table's location onto Junk's cell, so the obstacle stands in the way of a build
    // there.
    EXPECT_THAT(CheckObstacle::inTheWay(locate("Hall/Table", {cell(1, 3)}), 0), ElementsAre(junk));
    // Clearing costs 50, so 49 is the largest sum that must be refused and 50 the smallest that
    // must do.
    Common::Account::ins().money = 49;
    EXPECT_FALSE(ObstacleClear::exe(junk));
    Common::Account::ins().money = 50;
    EXPECT_TRUE(ObstacleClear::exe(junk));
    EXPECT_THAT(CheckObstacle::inTheWay(loc("Hall/Table"), 0), IsEmpty()) << "it blocks no build once paid for";
    EXPECT_TRUE(blocked(1, 3)) << "until it has faded";
    runFor(ObstacleClear::FadeSeconds + 0.1);
    EXPECT_FALSE(blocked(1, 3));
    EXPECT_THAT(Player::ins().obstacleCleared, ElementsAre("More", "Junk"));
}

TEST_F(ArticlesTest, WalkInsAreTestedEveryFewSecondsWhileHalfTheSeatsAreFree) {
    ASSERT_TRUE(build("Hall/Table", 0));
    EXPECT_EQ(CustomerFlow::countInside(), 0);
    CustomerFlow::start();
    // The extra hundredth carries the run past the first one-second tick, which draws the wait.
    // The wait may equal LeastWaitTicks but stays below MostWaitTicks. From then on it drops by
    // one a second until stop() freezes it.
    runFor(1.01);
    EXPECT_GE(CustomerFlow::n, CustomerFlow::LeastWaitTicks);
    EXPECT_LT(CustomerFlow::n, CustomerFlow::MostWaitTicks);
    const int waiting = CustomerFlow::n;
    runFor(1);
    EXPECT_EQ(CustomerFlow::n, waiting - 1);
    CustomerFlow::stop();
    runFor(2);
    EXPECT_EQ(CustomerFlow::n, waiting - 1);
}

TEST_F(ArticlesTest, AnArticleTakesTheComponentsAndDataOfItsRow) {
    const Ref<Article> odd = ArticleFactory::create("Odd");
    EXPECT_EQ(odd->presentation.root->name, "Article#Odd");
    EXPECT_EQ(odd->data.type, ArticleType::IceCreamMaker);
    EXPECT_TRUE(odd->data.makeFood);
    EXPECT_FALSE(odd->data.dineTable);
    EXPECT_TRUE(odd->data.occupiedTile->offset.empty());
    // The cell splits at both | and the literal \n into a=1, b = 2, c and a=3. The later a
    // replaces the earlier one, blanks around the equals sign are trimmed, and c is dropped for
    // having no value.
    EXPECT_EQ(std::any_cast<std::string>(odd->data.userData.at("a")), "3");
    EXPECT_EQ(std::any_cast<std::string>(odd->data.userData.at("b")), "2");
    EXPECT_FALSE(odd->data.userData.contains("c"));
    EXPECT_TRUE(ArticleFactory::create("Counter")->data.foodWorktop);
    EXPECT_THROW(ArticleFactory::create("Twice"), Ox::TableError);
    EXPECT_THROW(ArticleFactory::create("Missing"), Ox::TableError);
}
