// Cooking devices work through their queues of orders and put each dish on a serving counter.
#pragma once

#include "GameSim/management/articles/Article.h"

namespace GameSim {

namespace MakeFoodArticleMgr {
inline Articles data;
bool has(ArticleType facility);
} // namespace MakeFoodArticleMgr

namespace FoodWorktopMgr {
inline Articles data;
} // namespace FoodWorktopMgr

namespace MakeFood {
/// Queues the dish on the least busy device of its kind. Without one the order is dropped.
void exe(const std::string& foodId);
} // namespace MakeFood

namespace MakeFoodArticleSys {
void start();
void update();
} // namespace MakeFoodArticleSys

namespace FoodWorktopHelper {
/// False when every slot of every counter is taken.
bool put(const std::string& foodId);
/// The first counter with a free slot, and that slot; or none.
Ref<Article> getFree(int& idx);
int getFreeIdx(const Ref<Article>& article);
/// The player sends the dish of a slot to whoever waits for it; with nobody waiting it is cleared away.
void get(const Ref<Article>& article, int idx);
/// Frees the slot and hands over its dish, which still stands on the counter.
Ref<Food> get2(const Ref<Article>& article, int idx);
} // namespace FoodWorktopHelper

} // namespace GameSim
