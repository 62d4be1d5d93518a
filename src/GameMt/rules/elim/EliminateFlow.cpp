/*
 * Links the steps of a round by callbacks, each step receiving the next one as its `done`. `init`
 * must run before `exe`, because the matches reach the bombs only through the hook it sets. Bombs
 * and flyers then alternate until `flyerHasBomb` is unset or returns false.
 */
#include "GameMt/rules/elim/EliminateFlow.h"

#include "GameMt/rules/elim/Combine.h"
#include "GameMt/rules/elim/EliminateFoundation.h"

namespace GameMt {

Engine::Action EliminateFlow::onComplete;

EliminateFlow::Systems& EliminateFlow::Systems::ins() {
    static Systems systems;
    return systems;
}

namespace {

// A step must call `next` exactly once: without the call the round stalls, and a second call runs
// the rest twice.
void run(const EliminateFlow::Systems::Step& step, const Engine::Action& next) {
    if (step)
        step(next);
    else
        next();
}

void finish() {
    // Placed before the hook, so that whatever follows finds the new specials on the board.
    CombineGen::exe();
    // The hook may bind itself anew while it runs.
    if (const Engine::Action done = EliminateFlow::onComplete) done();
}

void fireBombs();

void fireFlyers() {
    run(EliminateFlow::Systems::ins().flyer, [] {
        const EliminateFlow::Systems& systems = EliminateFlow::Systems::ins();
        if (systems.flyerHasBomb && systems.flyerHasBomb())
            fireBombs();
        else
            run(systems.rainbow, finish);
    });
}

void fireBombs() { run(EliminateFlow::Systems::ins().bomb, fireFlyers); }

} // namespace

void EliminateFlow::init() {
    // The matches' result does not change what follows.
    EliminateFoundation::onComplete = [](bool) { fireBombs(); };
}

void EliminateFlow::exe() { run(Systems::ins().swapSpecial, EliminateFoundation::exe); }

} // namespace GameMt
