// The junk that stands where the player wants to build, until they pay to have it cleared.
#pragma once

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/CfgArticle.h"

namespace GameSim {

namespace ArticleClick {
/// A tap in the world root's space. True when an obstacle took it and offers its removal.
bool exe(float x, float y, float z);
} // namespace ArticleClick

namespace CheckObstacle {
/// True when obstacles stand where the grade would go; the player is then told, and offered their removal.
bool exe(const CfgBuildLocItem& loc, int idx);
} // namespace CheckObstacle

namespace ObstacleClear {
/// Pays for the obstacle and clears it away. False, with a notice, when the coins do not suffice.
bool exe(const Ref<Article>& obstacle);
} // namespace ObstacleClear

} // namespace GameSim
