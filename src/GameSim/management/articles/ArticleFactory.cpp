/*
 * Builds articles from their table rows and looks up their preview pictures and texts. `create`
 * finds the row, wraps the given node or a copy of the template, and then lets `ArticleCfgParser`
 * fill in what the row asks for. A missing row throws, as does a missing template when an article
 * needs one; a preview without a template is only logged.
 */
#include "GameSim/management/articles/ArticleFactory.h"

#include <fmt/core.h>

#include "Engine/core/Strings.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/config/EnumNames.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/scene/Prefab.h"
#include "Ox/table/Record.h"
#include "Ox/table/SimpleParsers.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

const CfgArticleItem& rowOf(const std::string& id) {
    const auto& table = CfgArticle::ins().data;
    const auto row = table.find(id);
    if (row == table.end()) throw Ox::TableError(fmt::format("article.xml has no row \"{}\"", id));
    return row->second;
}

NodeRef templateOf(const CfgArticleItem& row) {
    NodeRef found = ResMgr::getGo(row.presentaionId);
    if (!found) throw Ox::TableError(fmt::format("the article {} has no template {}", row.id, row.presentaionId));
    return found;
}

} // namespace

Ref<Article> ArticleFactory::create(const std::string& id, const NodeRef& root) {
    const CfgArticleItem& row = rowOf(id);
    // With `root` given, the template is not looked up at all, so a node from the scene needs only
    // its row.
    NodeRef view = root ? root : templateOf(row)->copy();
    // `PreinstallArticle` reads the id back by stripping this prefix, so both sides must use the
    // same one.
    view->name = NodePrefix + id;

    Ref<Article> article = view->add<Article>();
    article->data.id = id;
    // The node may already carry a footprint, which is then kept. It must be set before the parser
    // runs, because the parser writes through it.
    article->data.occupiedTile = view->getOrAdd<ComOccupiedTile>();
    article->presentation.root = view;
    article->presentation.main = view->search("Main");
    ArticleCfgParser::exe(article, row);
    return article;
}

// Prepared previews come first, and an id found there needs no row. Otherwise the result is the
// template's own image, not a copy, so changing it would change the template.
Ref<Image> ArticleFactory::getPreviewImage(const std::string& id) {
    const auto& previews = Prefab::ins().articlePreview;
    if (const auto preview = previews.find(id); preview != previews.end()) return preview->second;
    const std::string& path = rowOf(id).presentaionId;
    const NodeRef found = ResMgr::getGo(path);
    if (!found) {
        Log::error("找不到Article预制：{}", path);
        return nullptr;
    }
    const NodeRef main = found->search("Main");
    return main ? main->firstBelow<Image>() : nullptr;
}

void ArticleCfgParser::exe(const Ref<Article>& article, const CfgArticleItem& cfgItem) {
    const Ox::Record& row = cfgItem.orgin;
    ArticleData& data = article->data;
    article->presentation.orientation = row.integer("Orientation", 0);
    // Without this column `dineTable` stays null, and the seat counts pass over the article.
    if (row.filled("DineSeat")) {
        data.dineTable = std::make_unique<ComDiningTable>();
        for (int orien : row.integers("DineSeat")) {
            auto seat = std::make_unique<DiningTableSeat>();
            seat->table = article;
            seat->orien = orien;
            // Seats are keyed by orientation, so `emplace` refuses a second one for the same side,
            // and the row is reported.
            if (!data.dineTable->seats.emplace(orien, std::move(seat)).second)
                row.fail("DineSeat", fmt::format("the orientation {} has two seats", orien));
        }
    }
    data.occupiedTile->offset = cfgItem.tileScope;
    // A missing or unknown type becomes `None` instead of an error; such an article gets neither a
    // cooking queue nor counter slots.
    data.type = tryParseEnum<ArticleType>(row.text("Type", "")).value_or(ArticleType::None);
    if (isCookingDevice(data.type)) data.makeFood = std::make_unique<ComMakeFood>();
    if (data.type == ArticleType::FoodWorktop) data.foodWorktop = std::make_unique<ComFoodWorktop>();
    // "a=1|b=2" gives two entries, as does the same text with a line break for the bar. The values
    // are stored as `std::string`, which `ArticlePlace::removeView` relies on to tell them from
    // views.
    Ox::SimpleStringKvParser::parse(
        row.text("CustomData", ""), {"|", "\n"}, "=",
        [&](const std::string& key, const std::string& value) { data.userData[key] = value; });
}

// The id "Sofa" gives the key "ArticleName#Sofa"; the other helpers differ only in their prefix.
std::string ArticleStringHelper::getNameKey(const std::string& id) { return "ArticleName#" + id; }

std::string ArticleStringHelper::getName(const std::string& id) { return Ox::StringTable::get(getNameKey(id)); }

std::string ArticleStringHelper::getDescription(const std::string& id) {
    return Ox::StringTable::get("ArticleDescr#" + id);
}

std::string BuildStringHelper::getBuildLocationId(const std::string& id) { return "BN#" + id; }

std::string BuildStringHelper::getBuildLocationName(const std::string& id) {
    return Ox::StringTable::get(getBuildLocationId(id));
}

std::string BuildStringHelper::getClassificationId(const std::string& classification) {
    return "BCN#" + classification;
}

std::string BuildStringHelper::getClassificationName(const std::string& classification) {
    return Ox::StringTable::get(getClassificationId(classification));
}

} // namespace GameSim
