// The handles, and the scheduler that runs every timeline.
#include "Engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "Engine/core/Log.h"
#include "Engine/tween/Timeline.h"

namespace Engine {

namespace {

/// In creation order.
std::vector<std::shared_ptr<Timeline>> timelines;
/// While a callback runs: how long before the end of the frame it fell due. What it launches starts from that
/// moment, so a chain of timers keeps time at any frame rate.
double lateness = 0;

/// A timeline that waits to run a callback in this frame.
struct Due {
    // In seconds; the larger it is, the earlier the callback fell due.
    double lateness;
    // Position in `timelines`. It holds for the whole update, because launches append and erasing
    // waits until the queue is empty.
    size_t index;

    // The queue pops the greatest first, so that is the most overdue and, in a tie, the lowest
    // index, which is the oldest timeline.
    bool operator<(const Due& other) const {
        constexpr double TicksPerSecond = 1e4;
        // Whole ticks make moments tie that differ by rounding errors alone: 0.01667 and 0.01671
        // both give 167. Unlike a tolerance, they also keep the ordering transitive, which the
        // queue relies on.
        const auto mine = std::llround(lateness * TicksPerSecond),
                   theirs = std::llround(other.lateness * TicksPerSecond);
        return mine != theirs ? mine < theirs : index > other.index;
    }
};

// A reference whose object died is false but still differs from nullptr, so a timeline without a
// target is not taken for an orphan. Test `running` first: finished timelines have their steps
// cleared, and `front` needs one.
bool hasLostItsNode(const Timeline& timeline) {
    if (timeline.target != nullptr && !timeline.target) return true;
    return !timeline.isSequence && !timeline.steps.front().motion->isAlive();
}

void advance(size_t index, std::priority_queue<Due>& due) {
    // This refers to the timeline and not to its slot, so it survives a callback whose launch
    // makes the vector grow.
    Timeline& timeline = *timelines[index];
    const bool survived = Log::guarded("a tween", [&] {
        const auto late = timeline.advance();
        const bool endsNow = late && timeline.clock >= timeline.totalLength();
        // With a callback due midway the listeners wait: `Tweens::update` fires it and comes back
        // here, and they run once nothing is due or the end is reached. The list is copied because
        // a listener may add to it.
        if ((!late || endsNow) && timeline.running && timeline.clock >= timeline.delay)
            for (const Action& update : std::vector(timeline.updates)) update();
        if (late) due.push({*late, index});
    });
    if (!survived) timeline.running = false;
}

template <class Handle, class Change>
Handle change(const Handle& handle, const std::shared_ptr<Timeline>& timeline, Change&& apply) {
    if (timeline && timeline->running) apply(*timeline);
    return handle;
}

} // namespace

std::shared_ptr<Timeline> Timeline::launch(const TweenTarget& target) {
    auto timeline = timelines.emplace_back(std::make_shared<Timeline>());
    // A dead target is not stored, or `hasLostItsNode` would stop the timeline at the next update.
    if (target) timeline->target = target;
    // Zero outside callbacks. Launched by a callback that fell due 0.01 s before the frame's end,
    // it starts with 0.01 s already gone.
    timeline->clock = lateness;
    return timeline;
}

void Tweens::update(double seconds) {
    // Values first and callbacks after, so that a callback finds every tween of the same moment landed.
    std::priority_queue<Due> due;
    // The count is taken once, so a timeline launched by an update listener in this loop first
    // moves in the next frame.
    for (size_t i = 0, count = timelines.size(); i < count; ++i) {
        Timeline& timeline = *timelines[i];
        if (timeline.running && hasLostItsNode(timeline)) timeline.running = false;
        if (!timeline.running || timeline.timeScale <= 0) continue;
        timeline.tick(seconds);
        advance(i, due);
    }
    while (!due.empty()) {
        const Due next = due.top();
        due.pop();
        Timeline& timeline = *timelines[next.index];
        // A callback that ran earlier in this frame may have killed it or destroyed its node.
        if (!timeline.running || hasLostItsNode(timeline)) continue;
        // The cap keeps a launch from getting a bigger head start than the frame lasted.
        lateness = std::min(next.lateness, seconds);
        timeline.fire();
        lateness = 0;
        // A timeline can fall due more than once a frame; advancing again queues its next callback
        // in the right place among the others.
        if (timeline.running && timeline.timeScale > 0) advance(next.index, due);
    }

    // Whoever keeps a handle must not keep the callbacks' captures alive with it.
    for (size_t i = 0; i < timelines.size(); ++i) {
        if (timelines[i]->running) continue;
        // Clearing destroys captures, which can run code that launches a timeline, hence the loop
        // by index with the size read afresh.
        timelines[i]->steps.clear();
        timelines[i]->completions.clear();
        timelines[i]->updates.clear();
    }
    std::erase_if(timelines, [](const auto& timeline) { return !timeline->running; });
}

int Tweens::liveCount() {
    // Killed timelines stay listed until the next update, so the size of the list would count too
    // many.
    return static_cast<int>(std::ranges::count_if(timelines, [](const auto& timeline) { return timeline->running; }));
}

void killTweens(const TweenTarget& target) {
    // Null would otherwise match every timeline that has no target.
    if (target == nullptr) return;
    for (const auto& timeline : timelines)
        if (timeline->target == target) timeline->running = false;
}

void killAllTweens() {
    for (const auto& timeline : timelines) timeline->running = false;
}

bool hasTweens(const TweenTarget& target) {
    return target && std::ranges::any_of(timelines, [&](const auto& t) { return t->running && t->target == target; });
}

Tween Tween::ease(Ease curve) const {
    return change(*this, timeline,
                  [&](Timeline& t) { (t.isSequence ? t.sequenceEase : t.steps.front().ease) = curve; });
}

Tween Tween::delay(float seconds) const {
    return change(*this, timeline, [&](Timeline& t) { t.delay = seconds; });
}

Tween Tween::loop(int count) const {
    // `loop(0)` plays once, and any negative count is endless.
    return change(*this, timeline, [&](Timeline& t) { t.loops = count < 0 ? Forever : std::max(count, 1); });
}

Tween Tween::yoyo(int count) const {
    return change(loop(count), timeline, [](Timeline& t) { t.yoyo = true; });
}

Tween Tween::speedBased() const {
    return change(*this, timeline, [](Timeline& t) { t.speedBased = true; });
}

Tween Tween::target(const TweenTarget& tag) const {
    return change(*this, timeline, [&](Timeline& t) { t.target = tag ? tag : nullptr; });
}

Tween Tween::onComplete(Action action) const {
    return action ? change(*this, timeline, [&](Timeline& t) { t.completions.push_back(std::move(action)); }) : *this;
}

Tween Tween::onUpdate(Action action) const {
    return action ? change(*this, timeline, [&](Timeline& t) { t.updates.push_back(std::move(action)); }) : *this;
}

Tween Tween::timeScale(float scale) const {
    return change(*this, timeline, [&](Timeline& t) { t.timeScale = scale; });
}

float Tween::timeScale() const { return timeline ? timeline->timeScale : 1; }

void Tween::kill() const {
    // Nothing is erased here, so a timeline killed by its own callback stays intact until that
    // returns.
    if (timeline) timeline->running = false;
}

bool Tween::isRunning() const { return timeline && timeline->running && !hasLostItsNode(*timeline); }

float Tween::duration() const {
    if (isRunning()) timeline->resolveSpeed();
    return timeline ? static_cast<float>(timeline->totalLength()) : 0;
}

Sequence Sequence::wait(float seconds) const {
    return change(*this, timeline, [&](Timeline& t) {
        // Noted before the length grows: after `wait(1)` on an empty sequence, `with` starts at 0
        // and `then` at 1.
        t.lastAppendStart = t.length;
        t.length += std::max(seconds, 0.0f);
    });
}

Sequence Sequence::call(Action action) const {
    return change(*this, timeline, [&](Timeline& t) {
        t.lastAppendStart = t.length;
        t.insert({.start = t.length, .callback = std::move(action)});
    });
}

// The empty wait adds no time but moves the last start to the present end, which is where `with`
// puts the tween.
Sequence Sequence::then(const Tween& tween) const { return wait(0).with(tween); }

Sequence Sequence::with(const Tween& tween) const { return absorb(timeline ? timeline->lastAppendStart : 0, tween); }

Sequence Sequence::at(float seconds, const Tween& tween) const { return absorb(seconds, tween); }

Sequence Sequence::at(float seconds, Action action) const {
    return change(*this, timeline, [&](Timeline& t) { t.insert({.start = seconds, .callback = std::move(action)}); });
}

Sequence Sequence::absorb(double seconds, const Tween& tween) const {
    if (tween.isRunning()) change(*this, timeline, [&](Timeline& t) { t.absorb(*tween.timeline, seconds); });
    // The tween now plays as part of the sequence and must not run by itself as well. One given to
    // a finished sequence is stopped too.
    tween.kill();
    return *this;
}

Sequence sequence(const TweenTarget& target) {
    const auto timeline = Timeline::launch(target);
    // Must be set before the next update, or `hasLostItsNode` would ask for the first step of an
    // empty list.
    timeline->isSequence = true;
    return Sequence(timeline);
}

Sequence after(const TweenTarget& target, float seconds, Action action) {
    return sequence(target).wait(seconds).call(std::move(action));
}

Tween every(const TweenTarget& target, float seconds, Action action) {
    return after(target, seconds, std::move(action)).loop();
}

} // namespace Engine
