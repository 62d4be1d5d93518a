/*
 * Works out the verdict afresh from the player's remaining goals and moves on each call and stores
 * nothing.
 */
#include "GameMt/rules/goal/GameJudge.h"

#include <algorithm>

#include "GameMt/rules/goal/Player.h"

namespace GameMt {

bool GameJudge::win() {
    const auto& goals = PlayerMgr::ins().local.passTarget.collection;
    // `all_of` holds for an empty list, hence the separate test for goals.
    return !goals.empty() && std::ranges::all_of(goals, [](const auto& goal) { return goal.second <= 0; });
}

bool GameJudge::lose() { return PlayerMgr::ins().local.step.current <= 0; }

GameJudgeRet GameJudge::exe() {
    if (win()) return GameJudgeRet::Win;
    if (lose()) return GameJudgeRet::Lose;
    return GameJudgeRet::Underway;
}

} // namespace GameMt
