// The state machine of one move: from a swap, a tap, a prop, a reshuffle or the level start through the elimination
// rounds, falls and belts until the board is still, then the judge, and the hint search and the undo snapshot while
// the level goes on.
#pragma once

#include "Engine/core/Ref.h"
#include "GameMt/rules/goal/GameJudge.h"

namespace GameMt {

struct FlowState {
    static FlowState& ins() {
        static FlowState state;
        return state;
    }
    /// The last move has been fully resolved.
    bool isComplete = false;
    GameJudgeRet judgeRet = GameJudgeRet::Underway;
};

/// The step after the collection of fallen pieces.
namespace Flow1 {
extern Engine::Action onComplete;
void init();
void exe();
} // namespace Flow1

/// The pieces destroyed in the move, praised at its end.
struct ElimEvaluate {
    static ElimEvaluate& ins() {
        static ElimEvaluate evaluate;
        return evaluate;
    }
    /// The fewest pieces for each praise level from 1 up.
    static constexpr int levelCounts[] = {10, 20, 30};

    /// 0 for no praise.
    static int level(int count);
    void add(int n) { count += n; }
    void reset() { count = 0; }
    void exe() const;
    /// The praise sound and banner of a level from 1 to 3.
    static void pretentaion(int level);

    int count = 0;
};

class Flow {
public:
    static Flow& ins();

    /// Seconds from the fallen pieces' collection to the fall loop.
    static constexpr float collectSeconds = 0.1f;
    static constexpr const char* deadEndKey = "Game#DeadEnd";

    /// Once at each level start, before the first move.
    void init();
    /// Resolves the board.
    void exe();
    /// A player's swap or tap spends a move.
    void countdownStep();
    /// A goal counted after its move has ended.
    void judgeIfComplete();
    void win();
    void lose();
    /// The extra moves of the offer after a loss: the level goes on and the hints are searched again.
    void addSteps(int moves);
    /// The level is left: a search under way hands back nothing.
    void release();

    void onComplete_Eliminate();
    void onComplete_Fall(bool moved);
    void onComplete_Conveyor();
    void complete();
    void judge();
    void underway();

    /// How many more losses offer extra moves.
    int addStepsLimit = 1;

private:
    Flow() = default;
    void setTouch(bool enabled) const;
    /// The hint search has handed back.
    void searched();

    /// The judgement waits for goal flights to land.
    bool judgeWaiting = false;
};

} // namespace GameMt
