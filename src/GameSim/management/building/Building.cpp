/*
 * Previews, builds and replaces the articles of a location, and tells whether a grade can be
 * afforded. ArticleBuild is the entry for both cases: it places the articles it is given on an
 * empty location and hands over to ArticleReplace on a furnished one. A replacement first moves
 * customers and orders off the old articles, then removes them, places the new ones and hands the
 * orders on. The saved grade changes only after the articles stand. Nothing here takes money; the
 * condition test merely compares balances.
 */
#include "GameSim/management/building/Building.h"

#include <algorithm>

#include "Common/account/Account.h"
#include "GameSim/management/articles/ArticleAnim.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/articles/ArticlePlace.h"
#include "GameSim/management/articles/DiningTable.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/Notice.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/world/ai/Ai_Waiter.h"
#include "GameSim/world/dining/Dining.h"
#include "GameSim/world/map/Isometric.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/roles/Shows.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

// Touches only articles that have a dineTable, so counters and devices in the same list are left
// alone.
void setOpenToDiners(const Articles& articles, bool open) {
    for (const Ref<Article>& article : articles)
        if (article->data.dineTable) article->data.dineTable->enabled = open;
}

Articles createArticles(const CfgBuildLocItem& loc, int idx) {
    Articles created;
    const auto& articleIds = loc.grade(idx).articleIds;
    // The shorter list decides: three positions and two ids give two articles. Slot n still
    // belongs to posList[n], so callers may loop over the result and index the positions.
    for (size_t slot = 0; slot < loc.posList.size() && slot < articleIds.size(); ++slot)
        created.push_back(ArticleFactory::create(articleIds[slot]));
    return created;
}

// The first build at a location creates the entry, hence the id is written as well. Grades add up
// in owned: after 0 and then 1, both are owned and current is 1.
void saveGrade(const CfgBuildLocItem& loc, int idx) {
    Player::BuildItem& saved = Player::ins().build[loc.id];
    saved.id = loc.id;
    saved.owned.insert(idx);
    saved.current = idx;
    PlayerPersist::save();
}

// Compares tile coordinates instead of positions, so anywhere on a covered tile counts. Empty
// vertex handles are skipped, and the role may be of any kind.
bool isStoodOn(const Ref<Article>& article) {
    const auto& covered = article->data.occupiedTile->vertices;
    return std::ranges::any_of(RoleMgr::ins().all, [&](const Ref<Role>& role) {
        // A seated customer's own position is in the table's space.
        const Vec3 feet = WorldNode::ins().ground->toLocal(role->presentation.root->worldPosition());
        const Vec2i tile = VertexFind::posToCoord(feet);
        return std::ranges::any_of(covered, [&](const VertexRef& vertex) { return vertex && vertex->coord == tile; });
    });
}

/// The string key of why the article cannot be replaced just now, or null.
const char* whyInUse(const Article& article) {
    const ArticleData& data = article.data;
    if (data.dineTable && data.dineTable->isOccupied()) return "Ui#Game2_TableInUse";
    if (data.foodWorktop && data.foodWorktop->holdsFood()) return "Ui#Game2_CounterInUse";
    return nullptr;
}

/// Customers on their way to a table that goes take another free seat, or leave when there is none.
void reseatCustomersOf(const Article& article) {
    const ComDiningTable& table = *article.data.dineTable;
    // Loops over a copy, because sending a customer out of the world may change the list.
    for (const Ref<Role>& role : std::vector(RoleMgr::ins().all)) {
        if (!role || !role->data.dine || !role->data.dine->seat) continue;
        // A customer belongs here if their seat handle points at one of this table's own seat
        // objects; equal orientation alone would not tell two tables apart.
        const auto holdsHere = [&](const auto& entry) { return entry.second.get() == role->data.dine->seat.ptr(); };
        if (std::ranges::none_of(table.seats, holdsHere)) continue;
        // The old seat is let go before the search, and a customer who finds no other leaves
        // without one.
        role->data.dine->seat = nullptr;
        // A seat of the table that is going counts as no seat. There is no second try, so the
        // customer then leaves.
        if (const Ref<DiningTableSeat> seat = DineTableFind::findRnd(); seat && seat->table.ptr() != &article) {
            RoleCmd_Dine::setRoleTarget(*role, *seat);
            RoleCmd_Dine::flowMove(*role);
        } else {
            RoleCmd::leaveWorld(*role);
        }
    }
}

/// New tables or counters may want a waiter who has nothing to do.
void wakeIdleWaiters() {
    // Only a waiter in the NotBusy state is asked to decide again; one with a job in hand keeps
    // it.
    for (const Ref<Role>& role : std::vector(RoleMgr::ins().all))
        if (role && role->data.waiter && Ai_Waiter::state(*role) == Ai_Waiter::State::NotBusy) Ai_Waiter::decide(*role);
}

/// The orders that a replaced device still held go to its successor of the same kind, or else to the least busy
/// device of that kind, so that nobody waits for a dish that will never come.
void handOverOrders(ArticleType type, const std::deque<std::string>& queue, const Articles& successors) {
    // The first successor of the type takes the whole queue, with its order kept, even when
    // several would fit.
    const auto heir =
        std::ranges::find_if(successors, [&](const Ref<Article>& article) { return article->data.type == type; });
    for (const std::string& foodId : queue) {
        if (heir != successors.end())
            (*heir)->data.makeFood->queue.push_back(foodId);
        else
            MakeFood::exe(foodId);
    }
}

} // namespace

void BuildIndicate::exe(const CfgBuildLocItem& loc, int idx) {
    // Only the address is kept, so the config item must outlive the preview.
    cfgBuildLocItem = &loc;
    articlesOld = ArticleMgr::at(loc);
    // On a furnished location the old articles are highlighted and articlesNew stays empty.
    // Closing the tables keeps new customers away while the player decides.
    if (!articlesOld.empty()) {
        std::ranges::for_each(articlesOld, PreviewAnim::play);
        setOpenToDiners(articlesOld, false);
        return;
    }
    articlesNew = createArticles(loc, idx);
    for (size_t slot = 0; slot < articlesNew.size(); ++slot) {
        ArticlePlace::placeView(articlesNew[slot], loc.posList[slot], loc.build->layer, AlignmentType::TileCenter);
        PreviewAnim::play(articlesNew[slot]);
    }
}

// Handles both kinds of preview, as the list that was not used is empty. The reset at the end also
// drops the config pointer, so a second call finds nothing to undo.
void BuildIndicate::recover() {
    for (const Ref<Article>& article : articlesNew) {
        if (!article) continue;
        PreviewAnim::end(article);
        ArticlePlace::removeView(article);
    }
    for (const Ref<Article>& article : articlesOld)
        if (article) PreviewAnim::end(article);
    setOpenToDiners(articlesOld, true);
    *this = {};
}

bool ArticleBuild::exe(const CfgBuildLocItem& loc, int idx, const Articles& articlesNew) {
    // A furnished location ignores articlesNew, since the replacement creates its own articles
    // from idx.
    if (!ArticleMgr::at(loc).empty()) return ArticleReplace::exe(loc, idx);
    // Tested for the whole group before any article is placed, so a refusal never leaves half a
    // set standing.
    if (std::ranges::any_of(articlesNew, isStoodOn)) {
        Notice::refuse(Ox::StringTable::get("Ui#Game2_StandingInTheWay"));
        return false;
    }
    for (size_t slot = 0; slot < articlesNew.size(); ++slot) {
        const Ref<Article>& article = articlesNew[slot];
        // The preview animation ends before the entrance starts on the same article, so that the
        // two do not run together.
        PreviewAnim::end(article);
        ArticlePlace::place(article, loc, slot);
        ArticleEffect::appear(article);
        ArticleAppearAnim::exe(article, loc.build->appearAnim);
    }
    // The waiters are woken once the whole group is placed, so their choice can take in all of it.
    wakeIdleWaiters();
    saveGrade(loc, idx);
    Sound::place();
    return true;
}

bool ArticleReplace::exe(const CfgBuildLocItem& loc, int idx) {
    const Articles old = ArticleMgr::at(loc);
    // The first loop only asks. Removal starts once every article has passed, so one occupied
    // table or one counter with food keeps the entire location.
    for (const Ref<Article>& article : old) {
        if (const char* reason = whyInUse(*article)) {
            Notice::refuse(Ox::StringTable::get(reason));
            return false;
        }
    }
    // The orders that the old devices still hold are kept before they go; their views, cooking bars included, go
    // with them.
    std::vector<std::pair<ArticleType, std::deque<std::string>>> orders;
    for (const Ref<Article>& article : old) {
        // Must precede the removal: customers are recognised by the table's seat objects, which go
        // with the table.
        if (article->data.dineTable) reseatCustomersOf(*article);
        if (article->data.makeFood) orders.emplace_back(article->data.type, article->data.makeFood->queue);
        PreviewAnim::end(article);
        ArticlePlace::remove(article);
    }
    Sound::place();
    // Created once the old articles have given up their positions, which the new ones take over
    // slot by slot.
    const Articles successors = createArticles(loc, idx);
    for (size_t slot = 0; slot < successors.size(); ++slot) {
        const Ref<Article>& article = successors[slot];
        ArticlePlace::place(article, loc, slot);
        ArticleAppearAnim::exe(article, loc.build->appearAnim);
        ArticleEffect::appear(article);
    }
    // Waits until all successors stand. An order without an heir then goes to MakeFood::exe, when
    // the old devices are already out of the way.
    for (const auto& [type, queue] : orders) handOverOrders(type, queue, successors);
    saveGrade(loc, idx);
    return true;
}

// The order of the tests decides what the player is told: with too few coins and too low a store
// grade, the answer is Money. An exact amount is enough, so a price of 100 passes with 100 in the
// account.
Refusal BuildConditionTest::refusal(const CfgBuildItem::Grade& grade) {
    const auto& account = Common::Account::ins();
    if (account.money < grade.costMoney) return Refusal::Money;
    if (account.money2 < grade.costMoney2) return Refusal::Money2;
    if (StoreGradeCalc::grade < grade.conditionStoreGrade) return Refusal::StoreGrade;
    return Refusal::None;
}

bool BuildConditionTest::test(const CfgBuildItem::Grade& grade) { return refusal(grade) == Refusal::None; }

bool BuildConditionTest::test() {
    // Owned grades are skipped even if affordable, and the search ends at the first one that
    // passes.
    for (const auto& [id, loc] : CfgBuildLoc::data)
        for (int idx = 0; idx < loc.gradeCount(); ++idx)
            if (!BuildGradeState::isOwned(id, idx) && test(loc.grade(idx))) return true;
    return false;
}

} // namespace GameSim
