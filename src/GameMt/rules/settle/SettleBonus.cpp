/*
 * Chains asynchronous stages through their completion hooks: conversion, firing, elimination,
 * fall, then `settled`, which starts another pass or finishes. Each hook is bound before its stage
 * starts, because a stage with nothing to do may complete at once.
 */
#include "GameMt/rules/settle/SettleBonus.h"

#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/elim/ActivateCombine.h"
#include "GameMt/rules/elim/EliminateFlow.h"
#include "GameMt/rules/fall/Fall.h"
#include "GameMt/rules/settle/StepTransition.h"

namespace GameMt {

Engine::Action SettleBonus::onComplete;

namespace {

void pass();

void settled(bool changed) {
    if (changed) {
        pass();
        return;
    }
    // Called through a copy, so the hook can rebind itself.
    if (const Engine::Action done = SettleBonus::onComplete) done();
}

void pass() {
    StepTransition::onComplete = [] {
        // Moves left with no plain piece convert nothing; a pass that also fires and moves nothing is the last.
        const bool converted = StepTransition::converted > 0;
        // Both flags are captured by value, as the next pass resets `converted`.
        const bool fired = SettleBonus::fireAll();
        EliminateFlow::onComplete = [converted, fired] {
            Fall::ins().onComplete = [converted, fired](bool fell) { settled(converted || fired || fell); };
            Fall::ins().exe();
        };
        EliminateFlow::exe();
    };
    StepTransition::exe();
}

} // namespace

void SettleBonus::exe() { pass(); }

bool SettleBonus::fireAll() {
    MapTraversal::allCells([](Cell& cell) { ActivateCombine::exe(cell); });
    // Anything already waiting in these queues counts as fired too.
    return !MgrBomb::ins().data.empty() || !MgrGun::ins().data.empty() || !MgrRainbow::ins().data.empty();
}

} // namespace GameMt
