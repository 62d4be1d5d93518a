// Cooking devices work through their queues of orders and put each dish on a serving counter.
#pragma once

#include "GameSim/management/articles/Article.h"

namespace GameSim {

struct Role;

namespace MakeFoodArticleMgr {
/// The placed devices, in placement order.
inline Articles data;
bool has(ArticleType facility);
} // namespace MakeFoodArticleMgr

namespace FoodWorktopMgr {
/// The placed serving counters, in placement order.
inline Articles data;
} // namespace FoodWorktopMgr

namespace MakeFood {
/// Without a chef a dish is ready after half its making time.
constexpr float UnattendedTimeScale = 2;

/// Queues the dish on the least busy device of its kind. Without one the order is dropped.
void exe(const std::string& foodId);
} // namespace MakeFood

namespace MakeFoodArticleSys {
constexpr float TickSeconds = 0.5f;

/// The loop that starts queued dishes and retries finished ones; it ends with the scene's tweens.
void start();
void update();
void handle(const Ref<Article>& device);
void handleWorkQueue(const Ref<Article>& device);
void handleComplete(const Ref<Article>& device);
} // namespace MakeFoodArticleSys

namespace FoodWorktopHelper {
/// False when every slot of every counter is taken. The dish shows a bubble that the player may tap to serve it.
bool put(const std::string& foodId);
/// The first counter with a free slot, and that slot; or none.
Ref<Article> getFree(int& idx);
/// The lowest free slot, or -1.
int getFreeIdx(const Ref<Article>& article);
/// The player takes the dish of the slot to the first customer waiting for it. With nobody waiting, the dish is
/// cleared away.
void get(const Ref<Article>& article, int idx);
/// Frees the slot and hands over its dish, which still stands on the counter.
Ref<Food> get2(const Ref<Article>& article, int idx);
/// Sparks that arc from a dish on a counter to the customer it is for.
void effectFly(const Food& food, const Role& customer);
/// Where a dish stands in a counter's own space, by the counter's orientation (4 or 6).
Vec3 slotPosition(int orientation, int idx);
} // namespace FoodWorktopHelper

} // namespace GameSim
