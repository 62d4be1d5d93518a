/*
 * Moves articles in and out of the world. `place` shows the view, blocks its tiles, lists the
 * article and then starts what its type does; `remove` frees the tiles, clears the lists and
 * destroys the view. A preview uses only the inner pair, `placeView` and `removeView`. Tiles,
 * depth sorting and `setup` concern the ground layer alone; on other layers an article is just
 * parented, positioned and listed. Nodes that the scene already carries come in through
 * `PreinstallArticle`.
 */
#include "GameSim/management/articles/ArticlePlace.h"

#include "GameSim/ui/bubbles/ArticleTips.h"

#include "Engine/core/Strings.h"
#include "Engine/scene/Scenes.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/ui/bubbles/Bars.h"
#include "GameSim/ui/bubbles/DeskBubbles.h"
#include "GameSim/ui/bubbles/DiningBubbles.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/map/DebugDraw.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim {
namespace {

// Matched against the start of the id, so ids that differ only in what follows share the
// behaviour.
constexpr const char* CashierDeskPrefix = "CashierDesk";
constexpr const char* FoodDevelopPrefix = "FoodDevelop";
/// Where the development table's bubble leads.
constexpr const char* MergeScene = "GameMerge";

DepthRule depthRuleOf(ArticleType type) {
    switch (type) {
    case ArticleType::WallDoor_4: return DepthRule::WallAlongY;
    case ArticleType::WallDoor_6: return DepthRule::WallAlongX;
    case ArticleType::Hanging: return DepthRule::Hanging;
    default: return DepthRule::Plain;
    }
}

void enterDepthSorting(const Article& article) {
    OcclusionCtrl::addArticle(article.presentation.root, depthRuleOf(article.data.type));
}

// With no tile under `pos`, the view stays at `pos` and the footprint is left as it was.
void placeGroundView(Article& article, Vec3 pos, AlignmentType alignmentType) {
    const NodeRef& root = article.presentation.root;
    root->setPosition(pos);
    if (Vertex* vertex = VertexFind::pos(pos)) {
        // Only this alignment moves the view to the tile's centre. The footprint is anchored at
        // the tile either way.
        if (alignmentType == AlignmentType::TileCenter) root->setPosition(vertex->pos);
        ComOccupiedTile& footprint = *article.data.occupiedTile;
        footprint.coordOrig = vertex->coord;
        std::vector<Vertex*> tiles;
        TileObstacleHelper::getTiles(vertex->coord, footprint.offset, tiles);
        footprint.vertices.assign(tiles.begin(), tiles.end());
    }
    // A preview that is built for good has moved, and the sorter takes a place only once.
    OcclusionCtrl::remove(root);
    // Entered only now that the root has its final position.
    enterDepthSorting(article);
    OcclusionCtrl::exe();
}

} // namespace

// `placeView` comes first because it works out the footprint of a ground article, and the blocking
// of tiles follows from that.
void ArticlePlace::place(const Ref<Article>& article, Vec3 pos, PlaceLayer layer, AlignmentType alignmentType) {
    placeView(article, pos, layer, alignmentType);
    if (layer == PlaceLayer::Gound) TileObstacleHelper::set(*article->presentation.root, true);
    ArticleMgr::data.push_back(article);
    if (layer == PlaceLayer::Gound) setup(article);
}

void ArticlePlace::place(const Ref<Article>& article, const CfgBuildLocItem& loc, size_t slot) {
    // `at` throws when the location has no such slot, before anything is placed.
    place(article, loc.posList.at(slot), loc.build->layer, loc.build->alignmentType);
    // From here on `ArticleMgr::at` finds the article. `setup` has already run, so what it starts
    // cannot read the location yet.
    article->data.cfgBuildLocItem = &loc;
}

void ArticlePlace::placeView(const Ref<Article>& article, Vec3 pos, PlaceLayer layer, AlignmentType alignmentType) {
    // The parent is set first, since the position is meant in the space of the layer.
    article->presentation.root->setParent(getParent(layer));
    if (layer == PlaceLayer::Gound)
        placeGroundView(*article, pos, alignmentType);
    else
        article->presentation.root->setPosition(pos);
}

// Appends without looking for duplicates, so it must run once per article; a second call would
// list a table twice and count its seats twice.
void ArticlePlace::setup(const Ref<Article>& article) {
    switch (article->data.type) {
    case ArticleType::DiningTable: DiningTableMgr::data.push_back(article); break;
    case ArticleType::Roaster:
    case ArticleType::IceCreamMaker:
    case ArticleType::CoffeeMaker: MakeFoodArticleMgr::data.push_back(article); break;
    case ArticleType::FoodWorktop: FoodWorktopMgr::data.push_back(article); break;
    case ArticleType::AutoIncome: AutoIncomeSys::start(*article); break;
    case ArticleType::DisplayBoard: UiTipCustomerAttract::createAndShow(*article); break;
    case ArticleType::MatchThree: UiBubbleMatchThree::show(*article); break;
    default: break;
    }
    // Goes by the id and not the type, and runs in addition to the case chosen above.
    if (article->data.id.starts_with(CashierDeskPrefix))
        SignSys::checkBubble();
    else if (article->data.id.starts_with(FoodDevelopPrefix) && Engine::Scenes::exists(MergeScene))
        // A build without the merge board offers no way into it.
        UiTipMerge::show(*article);
}

void ArticlePlace::remove(const Ref<Article>& article) {
    // Only what this article marked is freed: a floor-layer article marked nothing, and the tiles under it belong
    // to whatever stands there.
    TileObstacleHelper::set(*article->presentation.root, false);
    // Every list is swept whatever the type; erasing from a list that does not hold the article
    // changes nothing.
    for (Articles* list : {&ArticleMgr::data, &DiningTableMgr::data, &MakeFoodArticleMgr::data, &FoodWorktopMgr::data})
        std::erase(*list, article);
    removeView(article);
}

void ArticlePlace::removeView(const Ref<Article>& article) {
    // The views that stand over it, such as a device's cooking bar, go with it.
    for (const auto& [key, value] : article->data.userData) {
        // The pointer form of `any_cast` gives null for another type instead of throwing, so texts
        // and the obstacle row fall through all three tests. A view stored under a new type needs
        // a test of its own here, or it outlives the article.
        if (const NodeRef* view = std::any_cast<NodeRef>(&value); view && *view) (*view)->destroy();
        if (const auto* bar = std::any_cast<Ref<UiMakeFoodProgress>>(&value); bar && *bar) (*bar)->root->destroy();
        if (const auto* take = std::any_cast<Ref<UiFoodTake>>(&value); take && *take) (*take)->root->destroy();
    }
    OcclusionCtrl::remove(article->presentation.root);
    // A fade or a drop may still be running on the root, so its tweens end before the node does.
    killTweens(article->presentation.root);
    article->presentation.root->destroy();
}

NodeRef ArticlePlace::getParent(PlaceLayer layer) {
    const WorldNode& world = WorldNode::ins();
    // The ground has a node of its own; the other layers index `floor` by their enum value, and
    // `at` throws for one beyond it.
    return layer == PlaceLayer::Gound ? world.ground : world.floor.at(static_cast<size_t>(layer));
}

// Snaps by the same rule as `placeGroundView`, so a caller can learn where an article would land
// without moving it.
Vec3 ArticlePlace::getPos(Vec3 pos, AlignmentType type) {
    const Vertex* vertex = VertexFind::pos(pos);
    return vertex && type == AlignmentType::TileCenter ? vertex->pos : pos;
}

std::vector<Vertex*> ArticlePlace::tilesUnder(const std::string& articleId, Vec3 pos) {
    std::vector<Vertex*> tiles;
    // Works from the id alone, so no article need exist yet, but an id without a row throws. The
    // height is dropped before the tile is looked up.
    TileObstacleHelper::getTiles(VertexFind::posToCoord(Vec3(pos.x, pos.y, 0)),
                                 CfgArticle::ins().data.at(articleId).tileScope, tiles);
    return tiles;
}

void PreinstallArticle::exe() {
    for (const NodeRef& node : WorldNode::ins().ground->children()) {
        if (!node->name.starts_with(ArticleFactory::NodePrefix)) continue;
        // "Article#Sofa" gives the id "Sofa", and `create` then gives the node the same name
        // again.
        Ref<Article> article = ArticleFactory::create(replaceAll(node->name, ArticleFactory::NodePrefix, ""), node);
        // The node keeps the parent and position that the scene gave it, so the steps of `place`
        // are repeated here without `placeView`.
        ArticleMgr::data.push_back(article);
        TileObstacleHelper::set(*node, true);
        enterDepthSorting(*article);
        ArticlePlace::setup(article);
    }
    // Once, after the loop, when all adopted articles have marked their tiles.
    DebugDraw::drawObstacle();
}

} // namespace GameSim
