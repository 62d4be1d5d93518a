/*
 * Deals with the obstacles among the placed articles: which one a tap means, which ones block a
 * build, and how one is paid away. A tap and a blocked build both lead to the same removal bubble,
 * at once or after a delay. Membership of ArticleMgr::data decides whether an obstacle still
 * counts, and clearing ends it before the fade begins. The view itself is removed later.
 */
#include "GameSim/management/building/Obstacles.h"

#include <algorithm>

#include "GameSim/management/articles/ArticleAnim.h"
#include "GameSim/management/articles/ArticlePlace.h"
#include "GameSim/management/state/NumericalHelper.h"
#include "GameSim/management/state/Player.h"
#include "GameSim/ui/Sound.h"
#include "GameSim/ui/UiMain.h"
#include "GameSim/ui/UiTextTip.h"
#include "GameSim/ui/bubbles/ArticleTips.h"
#include "GameSim/world/map/OccupiedTile.h"
#include "GameSim/world/map/Vertex.h"
#include "GameSim/world/scene/WorldNode.h"
#include "Ox/text/StringTable.h"

namespace GameSim {
namespace {

// The offer over the obstacle comes first, then the line that says why nothing was built.
constexpr float OfferDelaySeconds = 0.8f;
// Shorter than the delay of the offers, so the line of text appears at 0.5 s and the bubbles
// follow 0.3 s later.
constexpr float RefusalDelaySeconds = 0.5f;
constexpr float RefusalSeconds = 3;
constexpr int RefusalDock = 300;
constexpr const char* ClearFirst = "Ui#Game2_ClearObstacleFirst";

bool isObstacle(const Ref<Article>& article) { return article && article->data.type == ArticleType::Obstacle; }

// Compares tiles by address, so both sides must refer to the same map vertices. One shared tile is
// enough, and positions or ids without a partner are ignored.
bool standsInTheWay(const Article& obstacle, const CfgBuildLocItem& loc, int idx) {
    const auto& covered = obstacle.data.occupiedTile->vertices;
    const auto& articleIds = loc.grade(idx).articleIds;
    for (size_t slot = 0; slot < loc.posList.size() && slot < articleIds.size(); ++slot)
        for (const Vertex* wanted : ArticlePlace::tilesUnder(articleIds[slot], loc.posList[slot]))
            if (std::ranges::any_of(covered, [&](const VertexRef& tile) { return tile.ptr() == wanted; })) return true;
    return false;
}

// The entry must have been stored as exactly this pointer type, or the cast throws. The reference
// leads to the config row itself and does not depend on the obstacle.
const CfgObstacle::CfgItem& rowOf(const Article& obstacle) {
    return *std::any_cast<const CfgObstacle::CfgItem*>(
        obstacle.data.userData.at(std::string(ArticleUserData::ObstacleCfg)));
}

} // namespace

Ref<Article> ArticleClick::nearest(float x, float y, float z) {
    Ref<Article> found;
    // Kept squared to avoid a root. It starts at the reach and shrinks with each hit, so it serves
    // as both limit and best distance so far; on a tie the earlier article stays.
    float least = TapReach * TapReach;
    const NodeRef& ground = WorldNode::ins().ground;
    for (const Ref<Article>& article : ArticleMgr::data) {
        if (!isObstacle(article)) continue;
        const NodeRef& main = article->presentation.main;
        // Taken from the middle of the drawn rectangle, not from the node's origin, and brought
        // through world space into the ground's space, where x and y are compared with it.
        const Vec3 centre = ground->toLocal(main->toWorld(Vec3(main->rect().center(), 0)));
        const float dx = x - centre.x, dy = y - centre.y;
        const float distance = dx * dx + dy * dy + z * z;
        if (distance >= least) continue;
        least = distance;
        found = article;
    }
    return found;
}

bool ArticleClick::exe(float x, float y, float z) {
    const Ref<Article> obstacle = nearest(x, y, z);
    if (!obstacle) return false;
    handle(obstacle);
    return true;
}

void ArticleClick::handle(const Ref<Article>& obstacle) {
    Sound::clickGameWorld();
    ArticleAnim::select(obstacle->presentation.root);
    UiTipObstacleRemove::createAndShow(obstacle);
}

Articles CheckObstacle::inTheWay(const CfgBuildLocItem& loc, int idx) {
    Articles found;
    // An empty list means that nothing blocks, which is the answer for each layer but the ground.
    if (loc.build->layer != PlaceLayer::Gound) return found;
    for (const Ref<Article>& article : ArticleMgr::data)
        if (isObstacle(article) && standsInTheWay(*article, loc, idx)) found.push_back(article);
    return found;
}

bool CheckObstacle::exe(const CfgBuildLocItem& loc, int idx) {
    const Articles blocking = inTheWay(loc, idx);
    if (blocking.empty()) return false;
    for (const Ref<Article>& obstacle : blocking)
        after({}, OfferDelaySeconds, [obstacle] {
            // The obstacle may be cleared while the delay runs, so it is looked up in the list
            // again before the offer is shown.
            if (obstacle && std::ranges::count(ArticleMgr::data, obstacle) > 0)
                UiTipObstacleRemove::createAndShow(obstacle);
        });
    after({}, RefusalDelaySeconds, [] {
        UiTextTip::createAndShow(UiMain::ins().root, Ox::StringTable::get(ClearFirst), RefusalSeconds)
            .setDockBottom(RefusalDock);
        Sound::buildFail();
    });
    return true;
}

bool ObstacleClear::exe(const Ref<Article>& obstacle) {
    const CfgObstacle::CfgItem& row = rowOf(*obstacle);
    // Nothing has changed yet at this point, so a failed payment leaves the obstacle standing and
    // still open to taps.
    if (!NumericalHelper::moneySub(row.costMoney)) return false;
    // Leaving the list first takes the obstacle out of taps and build checks during the fade, and
    // makes an offer that is still pending come to nothing.
    std::erase(ArticleMgr::data, obstacle);
    Player::ins().obstacleCleared.insert(row.id);
    // Saved before the fade, so that an exit during it does not lose a clearing that is already
    // paid for.
    PlayerPersist::save();
    const NodeRef root = obstacle->presentation.root;
    // The images below the root are faded one by one, and the removal waits for the same
    // FadeSeconds so that the fade can be seen to its end.
    for (const Ref<Image>& sprite : root->allBelow<Image>()) fadeTo(sprite, 0, FadeSeconds);
    after(root, FadeSeconds, [obstacle] { ArticlePlace::remove(obstacle); });
    return true;
}

} // namespace GameSim
