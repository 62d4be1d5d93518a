// The win bonus: each move left turns one plain piece into a special piece, queued to fire, and may pay a coin.
#pragma once

#include <array>
#include <string_view>

#include "Engine/core/Ref.h"
#include "Engine/tween/Tween.h"

namespace GameMt {

struct Entity;

/// Whether the level pays its award.
struct StettleParam {
    static StettleParam& ins() {
        static StettleParam param;
        return param;
    }
    bool awardCoin = false;
};

/// The coins that the win settlement has counted.
struct CoinAdd {
    static CoinAdd& ins() {
        static CoinAdd coins;
        return coins;
    }
    void add() { ++count; }
    int count = 0;
};

namespace StepTransition {
/// The kinds a move can turn into, each as likely.
inline constexpr std::array<std::string_view, 4> ids{"BombV_0", "BombH_0", "BombArea_0", "Gun_0"};
/// Seconds between two moves leaving the counter.
inline constexpr float intervalSeconds = 0.16f;

/// The last piece has been replaced, or there was nothing to convert.
extern Engine::Action onComplete;
/// Pieces that the last `exe` converted or set out to convert.
extern int converted;

/// Converts the smaller of the moves left and the plain pieces on the board, one every `intervalSeconds`.
void exe();
/// The settlement's skip: no further piece is converted and the flights in the air never land; `onComplete` is not
/// called. The moves not yet spent stay.
void stop();
bool isRunning();
void onComplete_fly(Entity& e);
/// A new special of a random kind of `ids`, made from the table rather than taken from the pool.
Entity* randomEntity();
/// `eNew` takes `e`'s cell and is queued to fire; `e` goes back to the pool.
void replace(Entity& e, Entity& eNew);
} // namespace StepTransition

} // namespace GameMt
