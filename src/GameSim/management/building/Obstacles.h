// The clutter that stands where the player wants to build, until they pay to have it cleared.
#pragma once

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/CfgArticle.h"

namespace GameSim {

namespace ArticleClick {
/// Reach of a tap, in world units.
constexpr float TapReach = 100;

/// A tap in the ground's space. True when an obstacle took it.
bool exe(float x, float y, float z);
/// The tapped obstacle answers and offers to be cleared.
void handle(const Ref<Article>& obstacle);
/// The obstacle nearest the tap within reach, the first of equals; or none.
Ref<Article> nearest(float x, float y, float z);
} // namespace ArticleClick

namespace CheckObstacle {
/// The obstacles that stand where the grade would go, in placement order.
Articles inTheWay(const CfgBuildLocItem& loc, int idx);
/// True when obstacles stand where the grade would go; the player is then shown what to clear first.
bool exe(const CfgBuildLocItem& loc, int idx);
} // namespace CheckObstacle

namespace ObstacleClear {
constexpr float FadeSeconds = 0.8f;

/// Pays for the obstacle and clears it away: at once it blocks no build and takes no tap; its tiles are freed once
/// it has faded. False, and nothing changes, when the coins do not suffice.
bool exe(const Ref<Article>& obstacle);
} // namespace ObstacleClear

} // namespace GameSim
