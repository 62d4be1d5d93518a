#include "GameSim/management/articles/Article.h"

#include <algorithm>
#include <iterator>

#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/kitchen/Food.h"
#include "GameSim/management/progress/FuncEnabledCheck.h"
#include "GameSim/world/dining/DiningTable.h"

namespace GameSim {
namespace {

template <class Test>
Ref<Article> firstThat(Test test) {
    auto found = std::ranges::find_if(ArticleMgr::data, test);
    return found == ArticleMgr::data.end() ? nullptr : *found;
}

} // namespace

bool ComFoodWorktop::holdsFood() const {
    return std::ranges::any_of(food, [](const Ref<Food>& dish) { return static_cast<bool>(dish); });
}

Article::Article() = default;
Article::~Article() = default;

Vec2 Article::center() const {
    const NodeRef& main = presentation.main;
    return presentation.root->parent()->toLocal(main->toWorld(Vec3(main->rect().center(), 0)));
}

Ref<Article> ArticleMgr::findByPrefix(std::string_view idPrefix) {
    return firstThat([&](const Ref<Article>& article) { return article->data.id.starts_with(idPrefix); });
}

Ref<Article> ArticleMgr::findByType(ArticleType type) {
    return firstThat([&](const Ref<Article>& article) { return article->data.type == type; });
}

Articles ArticleMgr::at(const CfgBuildLocItem& loc) {
    Articles found;
    std::ranges::copy_if(data, std::back_inserter(found),
                         [&](const Ref<Article>& article) { return article->data.cfgBuildLocItem == &loc; });
    return found;
}

} // namespace GameSim
