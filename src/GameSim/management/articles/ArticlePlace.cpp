#include "GameSim/management/articles/ArticlePlace.h"

#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/config/ArticleType.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/progress/AutoIncome.h"
#include "GameSim/management/progress/SignSys.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/bubbles/ArticleBubbles.h"
#include "GameSim/ui/bubbles/Bubble.h"
#include "GameSim/ui/bubbles/KitchenBubbles.h"
#include "GameSim/world/depth/OcclusionCtrl.h"
#include "GameSim/world/dining/DiningTable.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/map/Vertex.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim {
namespace {

void placeGroundView(Article& article, Vec3 pos, AlignmentType alignmentType) {
    article.presentation.root->setPosition(ArticlePlace::getPos(pos, alignmentType));
    if (Ref<Vertex> vertex = VertexFind::pos(pos)) {
        ComOccupiedTile& footprint = article.data.occupiedTile;
        footprint.coordOrig = vertex->coord;
        footprint.vertices = TileObstacleHelper::getTiles(vertex->coord, footprint.offset);
    }
    // A preview that is built for good may move, and the sorter notes a place only once.
    OcclusionCtrl::remove(article);
    OcclusionCtrl::add(article);
    OcclusionCtrl::exe();
}

void destroyBubble(const Ref<Bubble>& bubble) {
    if (!bubble) return;
    killTweens(bubble->root);
    bubble->root->destroy();
}

void destroyBubbles(const ArticlePresentation& presentation) {
    destroyBubble(presentation.makeFoodProgress);
    for (const Ref<UiFoodTake>& bubble : presentation.foodTake) destroyBubble(bubble);
}

} // namespace

void ArticlePlace::place(const Ref<Article>& article, Vec3 pos, PlaceLayer layer, AlignmentType alignmentType) {
    placeView(article, pos, layer, alignmentType);
    ArticleMgr::data.push_back(article);
    if (layer != PlaceLayer::Gound) return;
    TileObstacleHelper::set(*article, true);
    setup(article);
}

void ArticlePlace::place(const Ref<Article>& article, const CfgBuildLocItem& loc, size_t slot) {
    article->data.cfgBuildLocItem = &loc;
    place(article, loc.posList.at(slot), loc.build->layer, loc.build->alignmentType);
}

void ArticlePlace::placeView(const Ref<Article>& article, Vec3 pos, PlaceLayer layer, AlignmentType alignmentType) {
    article->presentation.root->setParent(getParent(layer));
    if (layer == PlaceLayer::Gound) {
        placeGroundView(*article, pos, alignmentType);
    } else {
        article->presentation.root->setPosition(pos);
    }
}

void ArticlePlace::setup(const Ref<Article>& article) {
    switch (article->data.type) {
    case ArticleType::DiningTable: DiningTableMgr::data.push_back(article); break;
    case ArticleType::Roaster:
    case ArticleType::IceCreamMaker:
    case ArticleType::CoffeeMaker: MakeFoodArticleMgr::data.push_back(article); break;
    case ArticleType::FoodWorktop: FoodWorktopMgr::data.push_back(article); break;
    case ArticleType::AutoIncome: AutoIncomeSys::start(article); break;
    case ArticleType::DisplayBoard: UiTipCustomerAttract::createAndShow(article); break;
    case ArticleType::MatchThree: UiBubbleMatchThree::show(article); break;
    default: break;
    }
    if (article->data.id.starts_with("CashierDesk")) SignSys::checkBubble();
    if (article->data.id.starts_with("FoodDevelop")) UiTipMerge::show(article);
}

void ArticlePlace::remove(Ref<Article> article) {
    // An article on a floor layer has marked no tiles: those under it belong to the furniture that stands there.
    const ComOccupiedTile& footprint = article->data.occupiedTile;
    if (!footprint.vertices.empty()) TileObstacleHelper::set(footprint.coordOrig, footprint.offset, false);
    for (Articles* list : {&ArticleMgr::data, &DiningTableMgr::data, &MakeFoodArticleMgr::data, &FoodWorktopMgr::data})
        std::erase(*list, article);
    destroyBubbles(article->presentation);
    removeView(article);
}

void ArticlePlace::removeView(const Ref<Article>& article) {
    OcclusionCtrl::remove(*article);
    killTweens(article->presentation.root);
    article->presentation.root->destroy();
}

NodeRef ArticlePlace::getParent(PlaceLayer layer) {
    const WorldNode& world = WorldNode::ins();
    return layer == PlaceLayer::Gound ? world.ground : world.floor.at(static_cast<size_t>(layer));
}

Vec3 ArticlePlace::getPos(Vec3 pos, AlignmentType type) {
    Ref<Vertex> vertex = VertexFind::pos(pos);
    return vertex && type == AlignmentType::TileCenter ? vertex->pos : pos;
}

std::vector<Ref<Vertex>> ArticlePlace::tilesUnder(const std::string& articleId, Vec2 pos) {
    return TileObstacleHelper::getTiles(VertexFind::posToCoord(pos), CfgArticle::ins().data.at(articleId).tileScope);
}

void PreinstallArticle::exe() {
    for (const NodeRef& node : WorldNode::ins().ground->children()) {
        if (!node->name.starts_with(ArticleFactory::NodePrefix)) continue;
        Ref<Article> article = ArticleFactory::create(replaceAll(node->name, ArticleFactory::NodePrefix, ""), node);
        ArticleMgr::data.push_back(article);
        TileObstacleHelper::set(*article, true);
        OcclusionCtrl::add(*article);
        ArticlePlace::setup(article);
    }
}

} // namespace GameSim
