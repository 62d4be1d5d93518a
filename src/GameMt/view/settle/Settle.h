// A won level's settlement, a show in three steps: the goal banner with its 50 coins, the moves left turned into
// special pieces that fire until the board is quiet (a coin each), then the pass panel with the stars and one star of
// the second currency. The skip jumps to the panel with the same coin total; the coins are credited at the panel's
// tap.
#pragma once

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"

namespace GameMt {

namespace Settle {
/// The coins that the banner pays.
inline constexpr int BannerCoins = 50;
/// Points for each move left.
inline constexpr int ScorePerStep = 200;
/// The second currency that a won level pays.
inline constexpr int Money2Paid = 1;

/// The moves left when the level was won.
inline int stepLeft = 0;

void exe();
/// Kills every tween and goes straight to the pass panel.
void skip();
/// True once the pass panel has fixed the coin total: no coin landing after it counts.
bool isClosed();
/// A coin landed on the counter: it counts, sparkles and rings, unless the total is fixed.
void coinLanded();
} // namespace Settle

namespace SettleStep1 {
extern Engine::Action onComplete;
void exe();
void coinFly();
void coinFlyComplete();
void stop();
} // namespace SettleStep1

namespace SettleStep2 {
extern Engine::Action onComplete;
/// Binds the rules' bonus passes to the settlement for the rest of the level.
void init();
void exe();
/// Queues every uncovered special piece to fire.
void activate();
void stop();
} // namespace SettleStep2

namespace SettleStep3 {
void exe();
/// The star of the second currency, saved at once and flown to its counter.
void exe1();
} // namespace SettleStep3

/// A coin's flight to the coin counter, under `parent` from and to points of its frame, spinning and dipping first.
namespace CoinFly {
/// A banner coin.
Engine::Tween exe1(Engine::Vec3 from, Engine::Vec3 to, const Engine::NodeRef& parent);
/// A coin of a converted move.
Engine::Tween exe2(Engine::Vec3 from, Engine::Vec3 to, const Engine::NodeRef& parent);
} // namespace CoinFly

} // namespace GameMt
