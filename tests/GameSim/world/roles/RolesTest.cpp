/*
 * Customers and staff are put on small grids and followed through pooling, walking, queueing,
 * visits to articles, speech and taps. A test usually draws its grid with buildGraph, places roles
 * and articles on the cells, starts an action and lets frames run before it checks who arrived and
 * what was called. Much of the state sits in global singletons shared by the tests: the fixture
 * fills them, its destructor empties the role, article and graph ones, and tests that use the
 * queue or the unlocked ids clear those themselves.
 */
#include "support/GameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "Common/account/Account.h"
#include "Common/config/StringTables.h"
#include "Common/ui/UiSpeak.h"
#include "Engine/Components.h"
#include "Engine/ui/Text.h"
#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/CfgRole.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/customers/CustomerAttract.h"
#include "GameSim/management/customers/CustomerAttractCtrlProgress.h"
#include "GameSim/management/customers/CustomerUnlock.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/bubbles/RoleTips.h"
#include "GameSim/world/map/Isometric.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/EnvInteraction.h"
#include "GameSim/world/roles/RoleAnim.h"
#include "GameSim/world/roles/RoleClick.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleQueue.h"
#include "GameSim/world/roles/RoleSpeak.h"
#include "GameSim/world/scene/Prefab.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/Components.h"
#include "Ox/data/Unzip.h"
#include "Ox/text/StringTable.h"

using namespace Engine;
using namespace GameSim;

namespace {

/// A walkable patch of the restaurant's grid: `#` is a cell, `X` a blocked one, `.` none. The first line is the
/// highest y, and x runs to the right.
void buildGraph(std::initializer_list<std::string_view> rows) {
    // y starts at the top and falls with each row: of three rows the first has y 2 and the last y
    // 0, so the last line of the drawing starts at (0, 0).
    int y = static_cast<int>(rows.size()) - 1;
    for (const std::string_view row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            if (row[static_cast<size_t>(x)] == '.') continue;
            auto vertex = std::make_unique<Vertex>();
            vertex->coord = {x, y};
            vertex->pos =
                Vec3(IsometricCoordConvert::coordToPosition(TileMap::tileWidth, TileMap::tileHeight, x, y), 0);
            vertex->isObstacle = row[static_cast<size_t>(x)] == 'X';
            // The lookup takes the raw pointer before the move below empties the unique_ptr. Graph
            // owns the vertex, so the lookup must not outlive it.
            VertexMgr::ins().data[VertexMgr::key(x, y)] = vertex.get();
            Graph::ins().vertexes.push_back(std::move(vertex));
        }
        --y;
    }
    GraphGen2::exe();
}

} // namespace

// Shared world for the role tests: it loads the tables, registers the prefabs and gives each test
// helpers to place roles and articles. It builds no grid, so a test must call buildGraph before
// placing anything.
class RolesTest : public EngineTest {
protected:
    RolesTest() {
        Ox::ZipHelper::ExtractAll(Ox::StreamingAssetReader::read("PersistentData.zip").value(), data.string());
        ConfigLoader::loadTable();
        registerEngineComponents();
        Ox::registerOxComponents();
        Common::CfgStringTableLoader::exe();
        Ox::StringTable::setCurrentTableName("English");
        // A stand-in for a person: the bones that the code looks up, and nothing drawn.
        const NodeRef person = Node::create("Person");
        Node::create("HandR", Node::create("Main", person));
        for (const char* id : {"Female_001", "Male_001", "Male_002", "Boss", "Cleaner_Female_001"})
            PrefabRole::ins().data[id] = person;
        for (const char* prop : {"ShoppingBag", "Selected"}) PrefabRole::ins().addition[prop] = Node::create(prop);
        WorldNode::ins().ground = Node::create("Ground");
        UiMain::ins().bubble = Node::create("Bubble");
    }

    // The singletons outlive the test, so what it put there would show up in the next one. Lists
    // and pool go before the grid they stand on, and the lookup in VertexMgr is emptied before
    // Graph frees the vertexes it points to.
    ~RolesTest() override {
        ArticleMgr::data.clear();
        RoleMgr::ins().all.clear();
        RolePool::ins().clear();
        RoleMove::astar().reset();
        VertexMgr::ins().clear();
        Graph::ins().clear();
    }

    // The coord must be on the grid, because the vertex found is used without a check. The role
    // joins the end of RoleMgr's list, and that order decides which of two overlapping roles a tap
    // hits.
    Role& place(const std::string& id, Vec2i coord) {
        Role& role = RolePool::ins().get(id);
        role.presentation.root->setParent(WorldNode::ins().ground);
        role.presentation.root->setPosition(VertexFind::coord(coord)->pos);
        RoleMgr::ins().all.emplace_back(&role);
        return role;
    }

    static Vec2i cellOf(const Role& role) { return VertexFind::posToCoord(role.position()); }

    /// An article standing on a cell of the ground, known to the article list as a built one is.
    static NodeRef placeArticle(const std::string& id, Vec2i coord) {
        const NodeRef node = Node::create("Article#" + id, WorldNode::ins().ground);
        node->setPosition(VertexFind::coord(coord)->pos);
        const Ref<Article> article = node->add<Article>();
        article->data.id = id;
        article->presentation.root = node;
        ArticleMgr::data.push_back(article);
        return node;
    }
};

TEST_F(RolesTest, APooledRoleComesBackAsTheSameRoleResetForItsNextVisit) {
    buildGraph({"#"});
    Role& role = place("Female_001", {0, 0});
    role.data.ai.type = AiType::Cat;
    role.data.ai.state = 3;
    role.data.dine->state = ComDine::State::Eat;
    role.data.dine->foodId = "001";
    role.data.attracted->enabled = false;
    role.data.attracted->counter.current = 4;
    RolePresentationCtrl::shoppingBagRightShow(role);
    // The bag, and below it the bar, are held through references of the test's own, so the checks
    // can tell a destroyed node from one that the role has just forgotten.
    const NodeRef bag = role.data.userData.shoppingBag;
    CustomerAttractCtrlProgress::show(role);
    const NodeRef persuasion = role.presentation.customerAttractProgress->root;
    bool timerFired = false;
    after(role.presentation.root, 1, [&] { timerFired = true; });

    RolePool::ins().put(role);
    EXPECT_FALSE(role.presentation.root->isActive());
    Role& again = RolePool::ins().get("Female_001");
    // Runs past the 1 s timer, which would have fired by now if parking had left it alive.
    runFor(2);

    EXPECT_EQ(&again, &role);
    EXPECT_TRUE(again.presentation.root->isActive());
    EXPECT_EQ(again.data.ai.type, AiType::None);
    EXPECT_EQ(again.data.ai.state, 0);
    EXPECT_EQ(again.data.dine->state, ComDine::State::None);
    EXPECT_TRUE(again.data.attracted->enabled);
    EXPECT_EQ(again.data.attracted->counter.current, 0);
    EXPECT_FALSE(again.data.userData.shoppingBag);
    EXPECT_FALSE(bag);
    EXPECT_FALSE(again.presentation.customerAttractProgress);
    EXPECT_FALSE(persuasion) << "the bar does not stay where the passer-by left";
    EXPECT_FALSE(timerFired) << "parking cancels the role's timers";
    // What the pool does not reset is the next user's to set.
    EXPECT_EQ(again.data.dine->foodId, "001");
    EXPECT_NE(&RolePool::ins().get("Female_001"), &role) << "a role in use is not handed out twice";
}

TEST_F(RolesTest, TheFactoryGivesEachRoleWhatItsRowAsks) {
    for (const auto& [id, preference, select] :
         {std::tuple{"Female_001", "", ""}, std::tuple{"Male_001", "001=5,Rnd=1", "M2"}}) {
        // The cells are copied, edited and stored as a new record before the first get, since the
        // pool builds a role from its row at that point.
        Ox::Record::Cells cells = CfgRole::data.at(id).cells();
        for (auto& [column, value] : cells) {
            if (column == "DineFoodPreference") value = preference;
            if (column == "DineFoodSelect") value = select;
        }
        CfgRole::data[id] = Ox::Record(cells, "test");
    }
    Role& customer = RolePool::ins().get("Female_001");
    ASSERT_TRUE(customer.data.dine);
    // An empty preference and selection leave the default rule alone.
    EXPECT_EQ(customer.data.dine->foodPreference, (FoodPreference{{"M1", 0}}));
    // The preference 001=5,Rnd=1 is read as pairs in that order, and the selection M2 joins at the
    // end with 0.
    EXPECT_EQ(RolePool::ins().get("Male_001").data.dine->foodPreference,
              (FoodPreference{{"001", 5}, {"Rnd", 1}, {"M2", 0}}));
    EXPECT_FALSE(customer.data.rest);
    EXPECT_EQ(customer.data.info.gender, RoleInfo::Gender::Female);
}

TEST_F(RolesTest, AWalkArrivesOnceFacingItsLastStep) {
    // Both middle cells of the centre row are blocked, so the way from (0, 0) to (3, 2) must lead
    // round them.
    buildGraph({"####", "#XX#", "####"});
    Role& role = place("Male_001", {0, 0});
    int arrivals = 0;
    RoleMove::exe(role, VertexFind::coord(3, 2), [&] { ++arrivals; });
    EXPECT_TRUE(role.data.move.isMoving);
    runFor(0.5);
    EXPECT_EQ(arrivals, 0);
    runFor(10);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(cellOf(role), Vec2i(3, 2));
    EXPECT_EQ(Vec2(role.position()), Vec2(VertexFind::coord(3, 2)->pos));
    EXPECT_NE(role.data.move.orien, Orien::None);
    // The expected heading comes from the last two points of the path. RoleMove::path() belongs to
    // no single role, so it can be read here because no later walk has replaced it.
    EXPECT_EQ(
        role.presentation.main->rotation(),
        OrientationHelper::getRotation(Vec2(RoleMove::path().back() - RoleMove::path()[RoleMove::path().size() - 2])));
    EXPECT_TRUE(role.data.move.isMoving) << "only stopping clears it";
}

TEST_F(RolesTest, AWalkWithNoWayThereCompletesWhereTheRoleStands) {
    buildGraph({"##.#"});
    Role& role = place("Male_001", {0, 0});
    int arrivals = 0;
    // The callback runs although the goal is out of reach, one frame later and just once. Code
    // that needs the role at its goal has to check the cell itself.
    RoleMove::exe(role, VertexFind::coord(3, 0), [&] { ++arrivals; });
    EXPECT_EQ(arrivals, 0) << "not within the call";
    runFrames(1);
    EXPECT_EQ(arrivals, 1);
    runFor(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(cellOf(role), Vec2i(0, 0));
}

TEST_F(RolesTest, ANewerWalkCancelsTheOlderAndItsTimers) {
    buildGraph({"#####"});
    Role& role = place("Male_001", {0, 0});
    std::string heard;
    RoleMove::exe(role, VertexFind::coord(4, 0), [&] { heard += "first"; });
    // Set on the role's root while the first walk is on, this timer is due 0.2 s later; the second
    // walk starts after 0.1 s and removes it. A timer set on the root before a walk is ordered is
    // therefore lost.
    after(role.presentation.root, 0.2f, [&] { heard += "timer"; });
    runFor(0.1);
    RoleMove::exe(role, VertexFind::coord(0, 0), [&] { heard += "second"; });
    runFor(5);
    EXPECT_EQ(heard, "second");
}

TEST_F(RolesTest, AnOrderToAPointWithNoCellIsRefused) {
    buildGraph({"##"});
    Role& role = place("Male_001", {0, 0});
    bool arrived = false;
    EXPECT_FALSE(RoleMove::exe(role, Vec2(-5000, -5000), [&] { arrived = true; }));
    EXPECT_TRUE(RoleMove::exe(role, Vec2(VertexFind::coord(1, 0)->pos), {}));
    runFor(2);
    EXPECT_FALSE(arrived);
}

TEST_F(RolesTest, TheLineMovesUpFrontFirstAndOnlyWalksThoseStillInPlace) {
    buildGraph({"######"});
    auto& items = RoleQueueData::items();
    for (int x = 0; x < 5; ++x) items.push_back({.vert = VertexFind::coord(x, 0)});
    // Places 1, 3 and 4 are taken; 0 and 2 are free.
    const std::array<Role*, 3> customers = {&place("Female_001", {1, 0}), &place("Male_001", {3, 0}),
                                            &place("Male_002", {4, 0})};
    for (const auto& [idx, customer] : {std::pair{1, customers[0]}, {3, customers[1]}, {4, customers[2]}}) {
        items[static_cast<size_t>(idx)].role = customer;
        items[static_cast<size_t>(idx)].state = RoleQueueDataItem::State::Reached;
    }

    // The places are reassigned at once, front first: 1 goes to 0, 3 to 1 and 4 to 2. The walking
    // follows later and one by one, so a place can already be booked for a customer who has not
    // set off.
    RoleQueueOpt::forward();
    EXPECT_EQ(items[0].role.ptr(), customers[0]);
    EXPECT_EQ(items[1].role.ptr(), customers[1]);
    EXPECT_EQ(items[2].role.ptr(), customers[2]);
    EXPECT_TRUE(items[3].isFree() && items[4].isFree());

    // The last customer is led away before its turn to move up comes.
    items[2] = {.vert = items[2].vert};
    RoleMove::exe(*customers[2], VertexFind::coord(5, 0));
    runFor(10);
    EXPECT_EQ(cellOf(*customers[0]), Vec2i(0, 0));
    EXPECT_EQ(cellOf(*customers[1]), Vec2i(1, 0));
    EXPECT_EQ(cellOf(*customers[2]), Vec2i(5, 0));
    // The queue is global and the fixture's destructor does not touch it; leftover items would
    // refer to vertexes that are gone.
    items.clear();
}

TEST_F(RolesTest, TwoCustomersNeverShareTheAquariumsOneStandCell) {
    buildGraph({"######", "######", "######"});
    placeArticle("Aquarium_001", {1, 1});
    const Vec2i standCell(3, 1);

    // One step from the stand cell, so the first customer gets there well before the second, who
    // starts at (0, 0).
    Role& first = place("Female_001", {4, 1});
    Role& second = place("Male_001", {0, 0});
    std::string done;
    EnvInteraction::handleCom(first);
    EnvInteraction::handleCom(second);
    EnvInteraction_Aquarium::exe(first, [&] { done += "first "; });
    EnvInteraction_Aquarium::exe(second, [&] { done += "second "; });
    EXPECT_EQ(VertexFind::posToCoord(second.data.envInteraction->vert->pos), standCell)
        << "a cell is not taken until somebody stands on it";

    runFor(3);
    EXPECT_EQ(done, "second ") << "the later comer finds the cell taken and no other";
    EXPECT_EQ(cellOf(first), standCell);
    EXPECT_TRUE(EnvInteractionLocationSys::list().empty());
    runFor(8);
    EXPECT_EQ(done, "second first ");
}

TEST_F(RolesTest, ABuyerAtTheVendingMachinePaysTenCoinsShownOverThemAndLeavesWithABag) {
    buildGraph({"####", "####", "####"});
    placeArticle("VendingMachine_001", {2, 0});
    Prefab::ins().root = Node::create("PrefabMain");
    Node::create("Text", Node::create("Money", Prefab::ins().root))->add<Text>();

    Role& buyer = place("Female_001", {1, 1});
    bool left = false;
    EnvInteraction::handleCom(buyer);
    const int coins = Common::Account::ins().money;
    EnvInteraction_VendingMachine::exe(buyer, [&] { left = true; });
    // At 2 s the coins are booked and shown while the visit is still on; by 5 s it has ended.
    runFor(2);
    EXPECT_EQ(Common::Account::ins().money, coins + 10);
    const auto tips = UiMain::ins().bubble->children();
    EXPECT_TRUE(std::ranges::any_of(tips, [](const NodeRef& tip) {
        const Ref<Text> text = tip->firstBelow<Text>();
        return text && text->text() == "+10";
    })) << "the coins show over the buyer";
    EXPECT_FALSE(left);
    runFor(3);
    EXPECT_TRUE(left);
    EXPECT_TRUE(buyer.data.userData.shoppingBag && buyer.data.userData.shoppingBag->isActive());
}

TEST_F(RolesTest, ASpeechStaysUntilHiddenOrUntilALaterOneRunsOut) {
    buildGraph({"#"});
    Role& role = place("Female_001", {0, 0});
    RoleSpeak::exe(role, "Hello", RoleSpeak::UntilHidden);
    runFor(5);
    // Held apart from the role, which drops its own reference when the speech runs out; the last
    // check still needs the bubble.
    const Ref<Common::UiSpeak> bubble = role.presentation.speak;
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->root->isShown());
    EXPECT_FLOAT_EQ(bubble->root->alpha, 1) << "it has faded in";

    // Replaces the text in the same bubble and brings its own limit of 1 s, so the speech that had
    // none now ends too.
    RoleSpeak::exe(role, "Goodbye", 1);
    EXPECT_EQ(role.presentation.speak, bubble) << "one bubble a role";
    EXPECT_EQ(bubble->text->text(), "Goodbye");
    runFor(1.2);
    EXPECT_FALSE(role.presentation.speak);
    EXPECT_FALSE(bubble->root->isActive());
}

TEST_F(RolesTest, ATapChoosesStaffAndNeverACustomer) {
    buildGraph({"####"});
    Role& customer = place("Female_001", {1, 0});
    Role& boss = place("Boss", {1, 0});
    Role& cleaner = place("Cleaner_Female_001", {3, 0});
    RoleClick click;
    click.init();
    const auto chest = [](const Role& role) { return Vec2(role.position()) + Vec2(0, 75); };

    // The result of select tells whether the tap ends at the role, not whether a role was chosen:
    // for the cleaner it is false and roleSel is set all the same.
    EXPECT_FALSE(click.select(chest(cleaner))) << "a cleaner is chosen, and the tap goes on to the ground";
    EXPECT_EQ(click.roleSel.ptr(), &cleaner);
    // 49 to the side is still within the hit box, while 150 above the role's position, tried
    // further down, is outside it.
    EXPECT_FALSE(click.select(chest(boss) + Vec2(49, 0)));
    EXPECT_FALSE(click.roleSel) << "of two at one spot the one who came first, a customer, is hit: the choice goes";

    std::erase(RoleMgr::ins().all, Ref<Role>(&customer));
    EXPECT_TRUE(click.select(chest(boss))) << "the boss is chosen, and the tap ends there";
    EXPECT_EQ(click.roleSel.ptr(), &boss);
    EXPECT_TRUE(click.roleSelectedIndicator.go->isShown());
    EXPECT_TRUE(boss.presentation.speak) << "it answers";
    EXPECT_FALSE(click.select(Vec2(boss.position()) + Vec2(0, 150)));
    EXPECT_EQ(click.roleSel.ptr(), &boss) << "a tap above the box misses and keeps the choice";
}

TEST_F(RolesTest, TapsOnAPasserByPersuadeThemInStepByStep) {
    buildGraph({"####"});
    auto& items = RoleQueueData::items();
    items.push_back({.vert = VertexFind::coord(3, 0)});
    Role& passerBy = place("Male_001", {0, 0});
    RoleClick click;
    click.init();
    const Vec2 chest = Vec2(passerBy.position()) + Vec2(0, 75);
    const auto said = [&] { return passerBy.presentation.speak->text->text(); };
    CustomerAttract::power = {.current = 30, .max = 30};
    const int persuadedBefore = Player::ins().recordTotal.attractCustomer;

    CustomerUnlock::idsUnlocked.clear();
    EXPECT_FALSE(click.select(chest)) << "a kind still locked is not persuaded";
    EXPECT_EQ(said(), Ox::StringTable::get("RoleSpeak#AttractCustomer_001"));
    EXPECT_EQ(passerBy.data.attracted->counter.current, 0);

    CustomerUnlock::idsUnlocked = {"Male_001"};
    // Runs up to the last step but one; tap number 1 answers with the line ending in 001. The
    // power stays at 30 until the tap after the loop, which brings it to 29.
    for (int count = 1; count < ComAttracted::StepsToPersuade; ++count) {
        SCOPED_TRACE(count);
        EXPECT_TRUE(click.select(chest));
        EXPECT_EQ(said(), Ox::StringTable::get(fmt::format("RoleSpeak#AttractCustomer_Male_{:03}", count)));
        ASSERT_TRUE(passerBy.presentation.customerAttractProgress) << "the bar shows the steps done";
        EXPECT_EQ(CustomerAttract::power.current, 30) << "only the last step spends power";
    }
    // Taken before the last tap, which clears the role's reference to the bar.
    const NodeRef bar = passerBy.presentation.customerAttractProgress->root;
    EXPECT_TRUE(click.select(chest));
    EXPECT_FALSE(click.roleSel);
    EXPECT_FALSE(passerBy.presentation.customerAttractProgress);
    EXPECT_TRUE(bar->isDestroyed()) << "the bar goes with the last step";
    EXPECT_TRUE(passerBy.data.userData.queue);
    EXPECT_EQ(passerBy.data.dine->state, ComDine::State::MoveToQueue);
    EXPECT_EQ(CustomerAttract::power.current, 29);
    EXPECT_EQ(Player::ins().recordTotal.attractCustomer, persuadedBefore + 1);
    EXPECT_FALSE(click.select(chest)) << "one on the way in only answers";

    CustomerUnlock::idsUnlocked.clear();
    items.clear();
}
