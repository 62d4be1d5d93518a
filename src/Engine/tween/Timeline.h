// What stands behind a tween handle. A single tween and a sequence are the same thing: steps along a line of time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/tween/Tween.h"

namespace Engine {

/// One changing value.
class Motion {
public:
    virtual ~Motion() = default;
    /// False once the thing that it changes is gone.
    virtual bool isAlive() const = 0;
    /// Reads the start value; returns the distance to go.
    virtual float begin() = 0;
    /// Before each further loop.
    virtual void rewind() {}
    /// 0 is the start value and 1 exactly the end value.
    virtual void apply(float progress) = 0;
};

struct Timeline {
    /// A motion over a stretch of time, or a callback at a moment.
    struct Step {
        double start = 0;
        double length = 0;
        std::shared_ptr<Motion> motion;
        Action callback;
        Ease ease = Ease::Linear;
        bool backwards = false;
        /// False for the later rounds of a nested loop, which go on from the first round's start value.
        bool readsStart = true;
        bool landed = false;
    };

    /// A running timeline without steps.
    static std::shared_ptr<Timeline> launch(const TweenTarget& target);

    void insert(Step step);
    /// Takes over the steps of `other`, which stops running by itself.
    void absorb(Timeline& other, double at);
    void resolveSpeed();
    double totalLength() const;

    /// Moves the clock on; `advance` then catches up with it.
    void tick(double seconds);
    /// Sets values up to the clock, stopping before the first callback that is due. Returns how many seconds ago
    /// that callback fell due, or nothing when there is none.
    std::optional<double> advance();
    /// Runs the callback before which `advance` stopped.
    void fire();

    std::vector<Step> steps;
    /// Of one loop.
    double length = 0;
    /// Where `Sequence::with` starts its tween.
    double lastAppendStart = 0;
    double delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool isSequence = false;
    bool speedBased = false;
    Ease sequenceEase = Ease::Linear;
    float timeScale = 1;
    TweenTarget target;
    std::vector<Action> completions;
    std::vector<Action> updates;

    bool running = true;
    /// Seconds since it was launched, the delay included.
    double clock = 0;

private:
    /// Returns whether it stopped before a callback.
    bool runForward(double time);
    void runBackward(double time);
    void moveTracks(double time);
    void startNextLoop();
    bool isOnLastLoop() const { return loops != Tween::Forever && loop + 1 >= loops; }

    int loop = 0;
    double loopStart = 0;
    size_t nextStep = 0;
    size_t firstUnlanded = 0;
    bool loopedThisTick = false;
};

} // namespace Engine
