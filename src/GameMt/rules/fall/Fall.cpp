/*
 * Repeats steps until one changes nothing, in two ways. `exe` clears the loop's flags and enters
 * `exe2`, which shows each step to the view and schedules itself again. `exe3` runs gravity and
 * spawning back to back without waiting, records the steps and hands them over together. Both
 * finish through `onComplete`.
 */
#include "GameMt/rules/fall/Fall.h"

#include "Engine/tween/Tween.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/fall/FallPath.h"
#include "GameMt/rules/fall/FallStep.h"
#include "GameMt/rules/feed/Emit.h"
#include "GameMt/rules/feed/PortalSys.h"
#include "GameMt/view/SettleViews.h"

namespace GameMt {

Fall& Fall::ins() {
    static Fall fall;
    return fall;
}

void Fall::exe() {
    if (SettleViews::ins().fallReset) SettleViews::ins().fallReset();
    isFell = false;
    isPorted = false;
    exe2();
}

void Fall::exe2() {
    SettleViews& views = SettleViews::ins();
    const std::vector<FallStepRetItem>& moves = FallStep::ins().exe(Map::ins());
    // Gravity goes first, so that cells it vacates in this step are already empty when emitters
    // and then portals act.
    const std::vector<std::pair<Entity*, Emitter*>>& spawned = Emit::ins().exe();
    if (views.fallStep) views.fallStep(moves);
    if (views.emit) views.emit(spawned);
    const std::vector<Entity*>& ported = PortalSys::update();
    // A stream of pieces through the portals is one passage to the ear, not one per step.
    if (!ported.empty() && !isPorted) {
        isPorted = true;
        if (views.portalPass) views.portalPass();
    }
    if (views.landing) {
        // Everything that moved in this step, by whichever of the three means. The list is passed
        // on even when empty, as in the last step.
        std::vector<Entity*> moving(ported);
        for (const FallStepRetItem& move : moves) moving.push_back(move.e);
        for (const auto& [entity, emitter] : spawned) moving.push_back(entity);
        views.landing(moving);
    }

    // Any one of the three keeps the loop going, because a portal jump or a new piece can open a
    // fall for the next step.
    if (!moves.empty() || !spawned.empty() || !ported.empty()) {
        isFell = true;
        Engine::after({}, views.fallStepSeconds, [this] { exe2(); });
        return;
    }
    // The flag is passed by value, so a hook that starts a new loop at once, which resets it, does
    // not alter what it was told.
    if (onComplete) onComplete(isFell);
    if (views.landAll) views.landAll();
}

void Fall::exe3() {
    std::vector<FallPlayStep> steps;
    FallPath chain;
    for (;;) {
        const std::vector<FallStepRetItem> moves = FallStep::ins().exe(Map::ins());
        const std::vector<std::pair<Entity*, Emitter*>>& spawned = Emit::ins().exe();
        if (moves.empty() && spawned.empty()) break;
        // Each step keeps its own paths and spawn list, since the next pass computes new ones.
        steps.push_back({chain.exe(moves), spawned});
    }
    if (SettleViews::ins().fallWhole) SettleViews::ins().fallWhole(steps);
    if (onComplete) onComplete(false);
}

} // namespace GameMt
