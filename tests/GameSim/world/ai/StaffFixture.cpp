/*
 * Builds a small restaurant for the staff tests and takes it down again. The constructor unpacks
 * the data, loads tables and strings, lays the grid and creates the nodes that roles, litter and
 * bubbles hang from. The helpers then add furniture and people straight into the static lists that
 * the game's systems scan, skipping purchase, walking and ordering. Those lists and singletons
 * outlive a test, so whatever a helper fills has to be emptied in the destructor.
 */
#include "GameSim/world/ai/StaffFixture.h"

#include "Common/config/StringTables.h"
#include "Engine/Components.h"
#include "GameSim/management/config/CfgPoints.h"
#include "GameSim/management/config/ConfigLoader.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/RoleMove.h"
#include "GameSim/world/roles/RoleQueue.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/Components.h"
#include "Ox/data/Unzip.h"
#include "Ox/text/StringTable.h"

using namespace Engine;
using namespace GameSim;

namespace {

// The last row is y = 0, so sales spots lie at y = 0, the hall at 1 to 4 and the kitchen at 5 and
// 6, with x from 0 to 7. The tests' coordinates depend on this layout.
constexpr const char* Map =
    "kkkkkkkk\n"
    "kkkkkkkk\n"
    "ssssssss\n"
    "ssssssss\n"
    "ssssssss\n"
    "ssssssss\n"
    "vvvvvvvv";

// Does the part common to all furniture. The node holds the component, so the returned reference
// lasts only as long as the node; the caller adds the component of its kind and enters the article
// in that kind's own list.
Article& article(const char* name, Vec2i coord) {
    const NodeRef root = Node::create(name, WorldNode::ins().ground);
    root->setPosition(VertexFind::coord(coord)->pos);
    Article& made = *root->add<Article>();
    made.presentation.root = root;
    made.data.occupiedTile = root->add<ComOccupiedTile>();
    made.data.occupiedTile->coordOrig = coord;
    ArticleMgr::data.emplace_back(&made);
    return made;
}

} // namespace

StaffFixture::StaffFixture() {
    // The tables and strings below are loaded after this unpacking; value() throws if the archive
    // could not be read, which ends the set-up here.
    Ox::ZipHelper::ExtractAll(Ox::StreamingAssetReader::read("PersistentData.zip").value(), data.string());
    ConfigLoader::loadTable();
    Ox::registerOxComponents();
    Common::CfgStringTableLoader::exe();
    Ox::StringTable::setCurrentTableName("English");
    // lay() also sets the world's root and creates the vertices, so the nodes and the till's cell
    // below have to come after it.
    lay(Map);
    WorldNode& world = WorldNode::ins();
    world.ground = Node::create("Ground", world.root);
    world.floor = {Node::create("Floor1", world.root)};
    UiMain::ins().bubble = Node::create("Bubble");
    CfgLoc::cashierDesk = VertexFind::coord(0, 1);
    registerEngineComponents();
    PrefabRole::ins().init();
    Prefab::ins().init();
}

// Runs before the base destructor clears the map, so the lists, the path finder and the till's
// pointer let go of cells that still exist.
StaffFixture::~StaffFixture() {
    for (Articles* list : {&ArticleMgr::data, &DiningTableMgr::data, &MakeFoodArticleMgr::data, &FoodWorktopMgr::data})
        list->clear();
    RoleQueueData::items().clear();
    RoleMgr::ins().all.clear();
    RolePool::ins().clear();
    RoleMove::astar().reset();
    OcclusionCtrl::clear();
    PrefabRole::ins() = {};
    CfgLoc::cashierDesk = nullptr;
    Prefab::ins() = {};
}

// The cell must exist in the grid. Entering the role in RoleMgr is what makes the AI tick find it,
// and the order of placing is the order in that list.
Role& StaffFixture::place(const std::string& id, Vec2i coord) {
    Role& role = RolePool::ins().get(id);
    role.presentation.root->setParent(WorldNode::ins().ground);
    role.presentation.root->setPosition(VertexFind::coord(coord)->pos);
    role.data.ai.enabled = true;
    RoleMgr::ins().all.emplace_back(&role);
    return role;
}

Article& StaffFixture::table(Vec2i coord) {
    Article& made = article("Table", coord);
    made.data.type = ArticleType::DiningTable;
    made.data.dineTable = std::make_unique<ComDiningTable>();
    // The key in `seats` equals the seat's own `orien`, and the seat points back to its table, so
    // code holding only a seat can reach both.
    for (const int orien : {4, 8}) {
        auto seat = std::make_unique<DiningTableSeat>();
        seat->table = &made;
        seat->orien = orien;
        made.data.dineTable->seats[orien] = std::move(seat);
    }
    DiningTableMgr::data.emplace_back(&made);
    return made;
}

Article& StaffFixture::counter(Vec2i coord, int orientation) {
    Article& made = article("Counter", coord);
    made.data.type = ArticleType::FoodWorktop;
    made.presentation.orientation = orientation;
    made.data.foodWorktop = std::make_unique<ComFoodWorktop>();
    FoodWorktopMgr::data.emplace_back(&made);
    return made;
}

Article& StaffFixture::device(Vec2i coord) {
    Article& made = article("Device", coord);
    made.data.type = ArticleType::Roaster;
    made.data.makeFood = std::make_unique<ComMakeFood>();
    MakeFoodArticleMgr::data.emplace_back(&made);
    return made;
}

// Sets the state directly and leaves the dish queue untouched. The countdown is kept in the
// component because a chef speeds up cooking through its time scale.
void StaffFixture::startCooking(Article& device, float seconds) {
    ComMakeFood& cooking = *device.data.makeFood;
    cooking.state = ComMakeFood::State::Working;
    const Ref<Article> cooker = &device;
    cooking.countdown = after(device.presentation.root, seconds,
                              [cooker] { cooker->data.makeFood->state = ComMakeFood::State::Completed; });
}

Ref<Food> StaffFixture::dish(Article& counter, int slot, const std::string& foodId) {
    const NodeRef root = Node::create("Food", counter.presentation.root);
    const Ref<Food> food = root->add<Food>();
    food->id = foodId;
    food->presentation.root = root;
    // at() throws for a slot that does not exist; a negative one turns into a huge index and
    // throws as well.
    counter.data.foodWorktop->food.at(static_cast<size_t>(slot)) = food;
    return food;
}

// Links both ways, from chair to diner and from diner to chair, as code may start from either. The
// diner stands on the table's own cell.
Role& StaffFixture::seat(Article& table, int orien, ComDine::State state, const std::string& foodId) {
    Role& diner = place("Female_001", cellOf(table.presentation.root->position()));
    DiningTableSeat& chair = *table.data.dineTable->seats.at(orien);
    chair.role = &diner;
    diner.data.dine->seat = &chair;
    diner.data.dine->state = state;
    diner.data.dine->foodId = foodId;
    return diner;
}

Vec2i StaffFixture::cellOf(const Role& role) { return cellOf(role.position()); }

Vec2i StaffFixture::cellOf(Vec3 pos) { return VertexFind::posToCoord(pos); }

// Counts all children of the first floor, so litter placed there would be counted as well.
int StaffFixture::trailMarks() { return static_cast<int>(WorldNode::ins().floor.at(0)->children().size()); }
