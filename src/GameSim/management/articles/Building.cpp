/*
 * Carries a chosen grade from preview to standing furniture. A preview closes the tables at the
 * location and either highlights the old articles or shows new ones as views. Building takes
 * articles that already exist and places those very objects if the location is empty; otherwise it
 * turns to replacing, which creates its own. Both paths meet in install, which places, animates
 * and saves. The checks that can refuse run before the first change, so a refusal leaves the
 * articles and the saved grade as they were.
 */
#include "GameSim/management/articles/Building.h"

#include <algorithm>

#include "GameSim/management/articles/ArticleAnim.h"
#include "GameSim/management/articles/ArticleFactory.h"
#include "GameSim/management/articles/ArticlePlace.h"
#include "GameSim/management/articles/Recovery.h"
#include "GameSim/management/config/ArticleType.h"
#include "GameSim/management/kitchen/Kitchen.h"
#include "GameSim/management/progress/FuncEnabledCheck.h"
#include "GameSim/management/progress/StoreGrade.h"
#include "GameSim/management/state/GradeStates.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Notice.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/world/ai/Ai_Waiter.h"
#include "GameSim/world/dining/Dine.h"
#include "GameSim/world/dining/DiningTable.h"
#include "GameSim/world/map/WalkMap.h"
#include "GameSim/world/presentation/Shows.h"
#include "GameSim/world/roles/Role.h"
#include "GameSim/world/roles/RoleCmd.h"
#include "GameSim/world/roles/RoleMgr.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim {
namespace {

// Articles without a dineTable are passed over, so the mixed contents of a location can be handed
// in whole.
void setOpenToDiners(const Articles& articles, bool open) {
    for (const Ref<Article>& article : articles)
        if (article->data.dineTable) article->data.dineTable->enabled = open;
}

// Slot n of the result belongs to posList[n], a pairing that placeView and install rely on. The
// positions set the count: with two positions and three article ids, two articles are created. A
// grade therefore needs at least as many ids as the location has positions.
Articles createArticles(const CfgBuildLocItem& loc, int idx) {
    Articles created;
    for (size_t slot = 0; slot < loc.posList.size(); ++slot)
        created.push_back(ArticleFactory::create(loc.grade(idx).articleIds.at(slot)));
    return created;
}

/// Puts the articles of a grade in their places, with their entrance, and saves the grade as owned and in use.
void install(const CfgBuildLocItem& loc, int idx, const Articles& articles) {
    for (size_t slot = 0; slot < articles.size(); ++slot) {
        ArticlePlace::place(articles[slot], loc, slot);
        ArticleEffect::appear(articles[slot]);
        ArticleAppearAnim::exe(articles[slot], loc.build->appearAnim);
    }
    // The first build at a location creates its entry here, which is why the id is written too.
    // Earlier grades stay owned: building 0 and then 2 leaves both in owned, with current at 2.
    Player::BuildItem& saved = Player::ins().build[loc.id];
    saved.id = loc.id;
    saved.owned.insert(idx);
    saved.current = idx;
    PlayerPersist::save();
    Sound::place();
}

// Looks up the vertex under the feet of each listed role and searches for it among the tiles the
// article covers. Staff count as well as customers, and one role on one tile is enough.
bool isStoodOn(const Ref<Article>& article) {
    return std::ranges::any_of(RoleMgr::ins().all, [&](const Ref<Role>& role) {
        // A seated customer's own position is relative to the table.
        Vec2 feet = WorldNode::ins().ground->toLocal(role->presentation.root->worldPosition());
        return std::ranges::count(article->data.occupiedTile.vertices, VertexFind::pos(feet)) > 0;
    });
}

/// Their strolls were planned before the new article stood, and it may have work for them.
void wakeIdleWaiters() {
    // Runs over a copy of the list, so that a decision which adds or removes roles cannot upset
    // the loop. Waiters in any state but NotBusy keep the job they have.
    for (const Ref<Role>& role : std::vector(RoleMgr::ins().all)) {
        const Ai& ai = role->data.ai;
        if (ai.type == AiType::Waiter && ai.as<Ai_Waiter::State>() == Ai_Waiter::State::NotBusy)
            Ai_Waiter::decide(*role);
    }
}

/// The string key of why the article cannot be replaced just now, or null.
const char* whyInUse(const Article& article) {
    // Only somebody sitting there takes a seat. A customer still on the way does not stop a
    // replacement; divertCustomersFrom deals with them.
    auto isTaken = [](const auto& seat) { return static_cast<bool>(seat->role); };
    const ArticleData& data = article.data;
    if (data.dineTable && std::ranges::any_of(data.dineTable->seats, isTaken)) return "Ui#Game2_Build_TableInUse";
    if (data.foodWorktop && data.foodWorktop->holdsFood()) return "Ui#Game2_Build_CounterInUse";
    return nullptr;
}

// The table must be closed before this runs, or the random search could offer a seat of the very
// table that is going.
void divertCustomersFrom(const ComDiningTable& table) {
    for (const auto& seat : table.seats) {
        Ref<Role> customer = DineTableFind::findTarget(*seat);
        if (!customer) continue;
        Ref<DiningTableSeat> other = DineTableFind::findRnd();
        RoleCmd_Dine::setRoleTarget(*customer, other);
        if (other) {
            RoleCmd_Dine::flowMove(*customer);
        } else {
            customer->data.dine->state = ComDine::State::Leave;
            RoleCmd::leaveWorld(*customer);
        }
    }
}

/// Diners are waiting for the orders of a device that is replaced.
void handOverOrders(const Article& from, const Articles& successors) {
    // The first successor of the same type inherits the whole queue in its order, even if a second
    // one matches. Without an heir each dish is ordered afresh by its id.
    auto heir = std::ranges::find(successors, from.data.type, [](const auto& article) { return article->data.type; });
    for (const std::string& foodId : from.data.makeFood->queue) {
        if (heir != successors.end()) {
            (*heir)->data.makeFood->queue.push_back(foodId);
        } else {
            MakeFood::exe(foodId);
        }
    }
}

} // namespace

void BuildIndicate::exe(const CfgBuildLocItem& loc, int idx) {
    articlesOld = ArticleMgr::at(loc);
    setOpenToDiners(articlesOld, false);
    // Where something stands already, articlesNew stays empty, the loop below has nothing to do,
    // and the old articles are animated instead.
    if (articlesOld.empty()) articlesNew = createArticles(loc, idx);
    for (size_t slot = 0; slot < articlesNew.size(); ++slot)
        ArticlePlace::placeView(articlesNew[slot], loc.posList[slot], loc.build->layer, AlignmentType::TileCenter);
    std::ranges::for_each(articlesOld.empty() ? articlesNew : articlesOld, PreviewAnim::play);
}

// Undoes exe for both cases, since whichever list is empty makes its step do nothing. The final
// reset empties the lists, so the same object can start another preview.
void BuildIndicate::recover() {
    std::ranges::for_each(articlesNew, ArticlePlace::removeView);
    std::ranges::for_each(articlesOld, PreviewAnim::end);
    setOpenToDiners(articlesOld, true);
    *this = {};
}

bool ArticleBuild::exe(const CfgBuildLocItem& loc, int idx, const Articles& articlesNew) {
    // The articles passed in go unused on this path, because a replacement creates its own from
    // idx.
    if (!ArticleMgr::at(loc).empty()) return ArticleReplace::exe(loc, idx);
    // One article with somebody on its tiles refuses the whole group, before any of it is placed.
    if (std::ranges::any_of(articlesNew, isStoodOn)) {
        Notice::dialog("Ui#Game2_Build_MovePeople");
        return false;
    }
    std::ranges::for_each(articlesNew, PreviewAnim::end);
    install(loc, idx, articlesNew);
    // Comes after install, so that the waiters decide with the new articles already standing.
    wakeIdleWaiters();
    return true;
}

bool ArticleBuild::buy(const CfgBuildLocItem& loc, int idx, const Articles& articlesNew) {
    if (!exe(loc, idx, articlesNew)) return false;
    // Paying follows the build, so a refusal in exe costs nothing. The price comes from the same
    // idx that was built.
    NumericalHelper::moneySub(loc.grade(idx).costMoney);
    NumericalHelper::money2Sub(loc.grade(idx).costMoney2);
    StoreGradeUpdater::update();
    return true;
}

bool ArticleReplace::exe(const CfgBuildLocItem& loc, int idx) {
    Articles old = ArticleMgr::at(loc);
    // Every article is tested before the first is removed: one occupied table keeps everything at
    // the location in place.
    for (const Ref<Article>& article : old) {
        if (const char* reason = whyInUse(*article)) {
            Notice::dialog(reason);
            return false;
        }
    }
    // All tables close before any customer is diverted. With tables A and B both going, a customer
    // bound for A would otherwise risk being sent to B, which the same loop removes next.
    setOpenToDiners(old, false);
    for (const Ref<Article>& article : old) {
        if (article->data.dineTable) divertCustomersFrom(*article->data.dineTable);
        ArticlePlace::remove(article);
    }
    Articles successors = createArticles(loc, idx);
    install(loc, idx, successors);
    for (const Ref<Article>& article : old)
        if (article->data.makeFood) handOverOrders(*article, successors);
    return true;
}

Refusal BuildConditionTest::refusal(const CfgBuildItem::Grade& grade) {
    return refusalOf(grade.costMoney, grade.costMoney2, grade.conditionStoreGrade);
}

bool BuildConditionTest::test(const CfgBuildItem::Grade& grade) { return refusal(grade) == Refusal::None; }

// Stops at the first hit. In a location of three grades with grade 0 owned, only 1 and 2 are
// tested.
bool BuildConditionTest::test() {
    for (const auto& [id, loc] : CfgBuildLoc::data)
        for (int idx = 0; idx < loc.gradeCount(); ++idx)
            if (!BuildGradeState::isOwned(id, idx) && test(loc.grade(idx))) return true;
    return false;
}

} // namespace GameSim
