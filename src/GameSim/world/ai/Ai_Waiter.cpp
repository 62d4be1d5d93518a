/*
 * Runs the waiter's state machine, one step per update. While strolling it looks for a job on each
 * tick; while walking to a call, a dish or a payment it watches that the job still exists and that
 * the work time is not over. The jobs set DoNothing on arrival and call decide again when they
 * finish, so update leaves that state alone.
 */
#include "GameSim/world/ai/Ai_Waiter.h"

#include "GameSim/world/ai/Rest.h"
#include "GameSim/world/ai/StaffLines.h"
#include "GameSim/world/ai/WaiterJobs.h"
#include "GameSim/world/roles/RoleCmd.h"

namespace GameSim::Ai_Waiter {

namespace {

/// Goes to rest when the work time is up, dropping the claim; else drops a claim whose job has gone.
void watchJob(Role& waiter, bool valid, void (*clearTarget)(Role&)) {
    // A true check has already stopped the walk and begun the rest, so the state and the claim are
    // what is left to settle; a dropped claim lets another waiter take the job.
    if (Rest::check(waiter)) {
        setState(waiter, State::Rest);
        clearTarget(waiter);
    } else if (!valid) {
        // Cleared before deciding, since decide may write a new claim into the same field.
        clearTarget(waiter);
        decide(waiter);
    }
}

} // namespace

void update(Role& waiter) {
    switch (state(waiter)) {
    case State::Init:
        decide(waiter);
        Rest::init(waiter);
        break;
    // Calls decideWork rather than decide, which would start the stroll afresh on every tick.
    case State::NotBusy:
        if (Rest::check(waiter))
            setState(waiter, State::Rest);
        else
            decideWork(waiter);
        break;
    case State::HandleCall:
        watchJob(waiter, ServeCall::isTargetValid(waiter.data.waiter->callTarget), ServeCall::clearTarget);
        break;
    case State::HandleTakeFood: watchJob(waiter, TakeFood::isTargetValid(waiter), TakeFood::clearTarget); break;
    case State::HandlePayCall: watchJob(waiter, PayCall::isTargetValid(waiter), PayCall::clearTarget); break;
    case State::Rest:
        if (Rest::isRestCompleted(waiter)) {
            Rest::completeRest(waiter);
            decide(waiter);
        }
        break;
    case State::DoNothing:
    // A waiter with a dish in hand neither goes to rest nor has its target watched; onCompleteMove
    // tests the diner on arrival.
    case State::HandleBringFood: break;
    }
}

void decide(Role& waiter) {
    if (decideWork(waiter)) return;
    RoleCmd::shopRndMove(waiter, RoleCmd::Endless);
    setState(waiter, State::NotBusy);
}

bool decideWork(Role& waiter) {
    if (const Ref<DiningTableSeat> seat = ServeCall::findTarget(waiter)) {
        ServeCall::exe(waiter, *seat);
        return true;
    }
    int idx = -1;
    if (const Ref<Article> counter = TakeFood::findTarget(idx)) {
        TakeFood::exe(waiter, counter, idx);
        return true;
    }
    if (const Ref<DiningTableSeat> seat = PayCall::findTarget(waiter)) {
        PayCall::exe(waiter, *seat);
        return true;
    }
    return false;
}

bool moveTo(Role& role, Vec2 pos) {
    return StaffLines::employeeMoveTo(role, pos, state(role) == State::NotBusy, state(role) == State::Rest, decide);
}

void setState(Role& waiter, State state) { waiter.data.ai.state = static_cast<int>(state); }

State state(const Role& waiter) { return static_cast<State>(waiter.data.ai.state); }

} // namespace GameSim::Ai_Waiter
