// Whether the running level is won, lost or still under way.
#pragma once

namespace GameMt {

enum class GameJudgeRet { Lose, Win, Underway };

namespace GameJudge {
/// Every goal is counted down; a level without goals is never won.
bool win();
/// No move is left.
bool lose();
/// The goals first: the move that completes them wins even when it was the last.
GameJudgeRet exe();
} // namespace GameJudge

} // namespace GameMt
