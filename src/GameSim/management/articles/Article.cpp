/*
 * Answers questions about counters, tables and placed articles. Nothing is cached: each call walks
 * the current slots, seats or lists, so the answer fits the moment of the call.
 */
#include "GameSim/management/articles/Article.h"

#include <algorithm>
#include <iterator>

#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/kitchen/Food.h"

namespace GameSim {

bool ComFoodWorktop::holdsFood() const {
    return std::ranges::any_of(food, [](const Ref<Food>& dish) { return static_cast<bool>(dish); });
}

bool ComDiningTable::isOccupied() const {
    return std::ranges::any_of(seats, [](const auto& entry) { return static_cast<bool>(entry.second->role); });
}

int DiningTableHelper::getFreeSeatCount() {
    int free = 0;
    for (const Ref<Article>& table : DiningTableMgr::data) {
        if (!table || !table->data.dineTable || !table->data.dineTable->enabled) continue;
        // Adds 1 for a seat without a role: two enabled tables of four seats with three guests
        // give 5.
        for (const auto& [orien, seat] : table->data.dineTable->seats) free += !seat->role;
    }
    return free;
}

int DiningTableHelper::getEnabledSeatCount() {
    int seats = 0;
    for (const Ref<Article>& table : DiningTableMgr::data)
        if (table && table->data.dineTable && table->data.dineTable->enabled)
            seats += static_cast<int>(table->data.dineTable->seats.size());
    return seats;
}

// Defined here, where `ComDiningTable` is complete; the header only declares it, and the
// `unique_ptr` in `ArticleData` needs the full type to delete it.
Article::Article() = default;
Article::~Article() = default;

Vec3 Article::center() const {
    const NodeRef& main = presentation.main;
    // Goes through world space, so it holds however `main` is moved or scaled under the root.
    return presentation.root->parent()->toLocal(main->toWorld(Vec3(main->rect().center(), 0)));
}

Articles ArticleMgr::at(const CfgBuildLocItem& loc) {
    Articles found;
    // Compares addresses, so `loc` must be the very row that the article was placed with, not a
    // copy.
    std::ranges::copy_if(data, std::back_inserter(found),
                         [&](const Ref<Article>& article) { return article->data.cfgBuildLocItem == &loc; });
    return found;
}

} // namespace GameSim
