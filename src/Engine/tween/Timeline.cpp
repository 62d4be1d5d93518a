/*
 * Plays steps, kept in order of their start, along a clock. `insert` and `absorb` build the line
 * of time. `tick` moves the clock, and `advance` sets the values up to it but stops at a due
 * callback or at the end; `fire` then runs what is due, and `advance` has to be called again until
 * it returns nothing. Setters and callbacks may stop the timeline, so the loops keep checking
 * `running`.
 */
#include "Engine/tween/Timeline.h"

#include <algorithm>
#include <limits>

#include "Engine/core/Log.h"

namespace Engine {

namespace {

/// Durations are floats and frames are sixtieths, so moments that are meant to meet miss by a hair.
constexpr double ToleranceSeconds = 1e-5;

void applyAt(Timeline::Step& step, double time) {
    // The end gives exactly 1. A time before the step gives a share below zero, which `eased`
    // turns into the start value.
    const bool atEnd = time + ToleranceSeconds >= step.start + step.length;
    const float along = atEnd ? 1 : static_cast<float>((time - step.start) / step.length);
    step.landed = atEnd;
    // A step whose subject is gone still lands, so it does not hold up `firstUnlanded`.
    if (step.motion->isAlive()) step.motion->apply(eased(step.ease, step.backwards ? 1 - along : along));
}

} // namespace

void Timeline::insert(Step step) {
    length = std::max(length, step.start + step.length);
    const auto place = std::ranges::upper_bound(steps, step.start + ToleranceSeconds, {}, &Step::start);
    // Goes after steps with the same start, and never among those already passed, where it would
    // not be played.
    steps.insert(std::max(place, steps.begin() + static_cast<ptrdiff_t>(nextStep)), std::move(step));
}

void Timeline::absorb(Timeline& other, double at) {
    other.running = false;
    // Has to come before the lengths are read.
    other.resolveSpeed();
    if (other.loops == Tween::Forever) throw std::logic_error("an endless tween cannot be part of a sequence");

    double time = at + other.delay;
    for (int round = 0; round < other.loops; ++round, time += other.length) {
        const bool backwards = other.yoyo && round % 2 == 1;
        for (Step step : other.steps) {
            if (backwards && !step.motion) continue;
            // Mirrored in the round: in a length of 3, a step from 0 to 1 runs from 2 to 3.
            step.start = time + (backwards ? other.length - step.start - step.length : step.start);
            step.backwards ^= backwards;
            step.readsStart &= round == 0;
            insert(std::move(step));
        }
    }
    for (Action& completion : other.completions) insert({.start = time, .callback = std::move(completion)});
    std::ranges::move(other.updates, std::back_inserter(updates));
    length = std::max(length, time);
}

void Timeline::resolveSpeed() {
    if (!std::exchange(speedBased, false) || isSequence) return;
    Step& only = steps.front();
    // Until now the length held a speed: a distance of 300 at 150 takes 2 seconds.
    length = only.length = only.motion->isAlive() && only.length > 0 ? only.motion->begin() / only.length : 0;
}

double Timeline::totalLength() const {
    return loops == Tween::Forever ? std::numeric_limits<double>::infinity() : delay + length * loops;
}

void Timeline::tick(double seconds) {
    resolveSpeed();
    clock += seconds * timeScale;
    loopedThisTick = false;
}

std::optional<double> Timeline::advance() {
    // Each pass plays one loop, so a long frame can finish several.
    while (running) {
        const double time = clock - delay - loopStart;
        if (time < -ToleranceSeconds) break;
        // An endless timeline of no length would never catch up with the clock: it gets one round a frame.
        if (loopedThisTick && length <= 0 && loops == Tween::Forever) break;

        const bool loopOver = time + ToleranceSeconds >= length;
        double position = loopOver ? length : time;
        // The length is above zero here, as the loop is not over.
        if (sequenceEase != Ease::Linear && !loopOver)
            position = length * eased(sequenceEase, static_cast<float>(time / length));

        if (yoyo && loop % 2 == 1)
            runBackward(length - position);
        else if (runForward(position))
            return std::max(0.0, time - steps[nextStep].start) / timeScale;

        if (!loopOver || !running) break;
        if (isOnLastLoop()) return std::max(0.0, time - length) / timeScale;
        startNextLoop();
    }
    return std::nullopt;
}

bool Timeline::runForward(double time) {
    for (; running && nextStep < steps.size() && steps[nextStep].start <= time + ToleranceSeconds; ++nextStep) {
        // Earlier motions are first brought to this moment, so that a start value or a callback
        // sees where they have arrived.
        moveTracks(steps[nextStep].start);
        Step& step = steps[nextStep];
        if (!step.motion) return running;
        step.landed = false;
        if (!step.motion->isAlive()) continue;
        if (std::exchange(step.readsStart, false))
            step.motion->begin();
        else if (!step.backwards && !yoyo)
            step.motion->rewind();
    }
    moveTracks(time);
    return false;
}

void Timeline::runBackward(double time) {
    // Goes from last to first, so that of two steps changing the same value the earlier one has
    // the final word.
    for (size_t i = steps.size(); running && i-- > 0;)
        if (steps[i].motion && time < steps[i].start + steps[i].length + ToleranceSeconds) applyAt(steps[i], time);
}

void Timeline::moveTracks(double time) {
    for (size_t i = firstUnlanded; running && i < nextStep; ++i) {
        if (steps[i].motion && !steps[i].landed) applyAt(steps[i], time);
        // Skips the finished steps at the front in later calls.
        if (i == firstUnlanded && (!steps[i].motion || steps[i].landed)) ++firstUnlanded;
    }
}

void Timeline::startNextLoop() {
    ++loop;
    // Keeps the time left over; without a length, the new loop starts at the clock.
    loopStart = length > 0 ? loopStart + length : clock - delay;
    nextStep = firstUnlanded = 0;
    loopedThisTick = true;
}

void Timeline::fire() {
    if (nextStep < steps.size() && !(yoyo && loop % 2 == 1)) {
        // Copied and passed before the call, as the callback may insert steps and so move the list
        // in memory.
        const Action callback = steps[nextStep++].callback;
        if (callback) Log::guarded("a timer", callback);
        return;
    }
    running = false;
    for (const Action& completion : std::exchange(completions, {})) Log::guarded("a tween's completion", completion);
}

} // namespace Engine
