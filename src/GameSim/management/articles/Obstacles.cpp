/*
 * Finds junk articles by tap or by the tiles a build needs, offers their removal, and clears them
 * against payment. Both searches walk ArticleMgr::data and end in the same offer bubble. Clearing
 * takes the obstacle out of that list at once, while its view stays until the fade is over.
 */
#include "GameSim/management/articles/Obstacles.h"

#include <algorithm>

#include "GameSim/management/articles/ArticleAnim.h"
#include "GameSim/management/articles/ArticlePlace.h"
#include "GameSim/management/config/ArticleType.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Notice.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/bubbles/ArticleBubbles.h"
#include "GameSim/world/map/Isometric.h"
#include "GameSim/world/scene/WorldNode.h"

namespace GameSim {
namespace {

// The limit itself is out of reach: a distance of 100 gives 10000 when squared, which is not below
// the starting value of least.
constexpr float TapReach = 100;

bool isObstacle(const Ref<Article>& article) { return article->data.type == ArticleType::Obstacle; }

// Works out the tiles of each slot from the article id alone, so nothing has to be created for the
// test. One shared tile is enough.
bool standsInTheWay(const Article& obstacle, const CfgBuildLocItem& loc, int idx) {
    const auto& covered = obstacle.data.occupiedTile.vertices;
    for (size_t slot = 0; slot < loc.posList.size(); ++slot) {
        auto wanted = ArticlePlace::tilesUnder(loc.grade(idx).articleIds.at(slot), loc.posList[slot]);
        if (std::ranges::find_first_of(wanted, covered) != wanted.end()) return true;
    }
    return false;
}

} // namespace

bool ArticleClick::exe(float x, float y, float z) {
    Ref<Article> nearest;
    float least = TapReach * TapReach;
    for (const Ref<Article>& article : ArticleMgr::data) {
        if (!isObstacle(article)) continue;
        // Height counts like the other axes: 60 away on the ground with z at 80 gives 3600 + 6400
        // = 10000, which just misses.
        float distance = distanceSquared({x, y}, article->center()) + z * z;
        if (distance >= least) continue;
        least = distance;
        nearest = article;
    }
    if (!nearest) return false;
    Sound::clickGameWorld();
    ArticleAnim::select(nearest->presentation.root);
    UiTipObstacleRemove::createAndShow(nearest);
    return true;
}

bool CheckObstacle::exe(const CfgBuildLocItem& loc, int idx) {
    // The view takes a moment to get there.
    constexpr float NoticeDelay = 0.5f, OfferDelay = 0.8f;
    // Only a build on the ground layer can be blocked by obstacles; for other layers the answer is
    // false without a search.
    if (loc.build->layer != PlaceLayer::Gound) return false;

    bool blocked = false;
    for (const Ref<Article>& article : ArticleMgr::data) {
        if (!isObstacle(article) || !standsInTheWay(*article, loc, idx)) continue;
        blocked = true;
        // Each blocking obstacle gets its own offer, while the notice after the loop is shown once
        // for them all.
        after(article, OfferDelay, [article] { UiTipObstacleRemove::createAndShow(article); });
    }
    if (!blocked) return false;
    after(WorldNode::ins().root, NoticeDelay, [] {
        Notice::toast("Ui#Game2_Build_ClearFirst", Notice::LongSeconds);
        Sound::buildFail();
    });
    return true;
}

bool ObstacleClear::exe(const Ref<Article>& obstacle) {
    constexpr float FadeSeconds = 0.8f;
    const CfgObstacle::CfgItem& row = *obstacle->data.obstacleCfg;
    // Payment is the only step that can fail, so it comes first, and a refusal leaves the list and
    // the saved data alone.
    if (!NumericalHelper::moneySub(row.costMoney)) {
        Notice::toast("MoneyNotEnough", Notice::ShortSeconds);
        return false;
    }
    // From now on it can neither be tapped nor offered again, nor does it block a build.
    std::erase(ArticleMgr::data, obstacle);
    killTweens(obstacle);
    Player::ins().obstacleCleared.insert(row.id);
    PlayerPersist::save();

    // The clearing was saved before this fade starts, so leaving the scene halfway through does
    // not bring the obstacle back on the next entry.
    fadeTo(obstacle->presentation.root, 0, FadeSeconds).onComplete([obstacle] { ArticlePlace::remove(obstacle); });
    ArticleEffect::appear(obstacle);
    Sound::obstacleRemove();
    return true;
}

} // namespace GameSim
