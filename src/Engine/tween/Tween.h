// Tweens and sequences: every timer of the game.
//
// Nothing fires at creation; a tween first runs at the next update. Callbacks due in one frame run in time order,
// ties in creation order. Start values are read when a tween begins, and end values land exactly.
#pragma once

#include <memory>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/tween/Ease.h"

namespace Engine {

class Graphic;
class Image;
struct Timeline;

/// What a tween is killed by. A tween dies with its target; an empty or already dead target is no target.
using TweenTarget = Ref<Object>;

/// A handle that may be dropped: the tween runs on. On an empty or finished one every operation does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> state) : timeline(std::move(state)) {}

    /// The default is `OutQuad`. On a sequence it bends the time of the whole.
    Tween ease(Ease curve) const;
    Tween delay(float seconds) const;
    /// Plays `count` times from the same start values. An endless tween of no length fires once a frame.
    Tween loop(int count = Forever) const;
    /// Plays `count` times, every second time backwards.
    Tween yoyo(int count = Forever) const;
    /// The number given as the duration is a speed in units (or degrees) per second.
    Tween speedBased() const;
    Tween target(const TweenTarget& tag) const;
    /// Completions add up and run in order. Killing never completes.
    Tween onComplete(Action action) const;
    /// Runs in every frame in which the tween moved, after its values are set.
    Tween onUpdate(Action action) const;
    /// May be changed while it runs; 0 pauses.
    Tween timeScale(float scale) const;
    float timeScale() const;

    /// Safe from inside any callback, its own included.
    void kill() const;
    bool isRunning() const;
    /// Seconds from start to end, with delay and loops.
    float duration() const;

protected:
    friend class Sequence;
    std::shared_ptr<Timeline> timeline;
};

/// Reads as a timeline: `sequence(root).wait(1).call(open).then(scaleTo(root, 1.1f, 0.1f)).loop()`.
/// A tween put into a sequence keeps its ease, delay, finite loops and completions, and is killed with the sequence.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence wait(float seconds) const;
    Sequence call(Action action) const;
    /// Appends a tween or a sequence.
    Sequence then(const Tween& tween) const;
    /// Starts a tween together with what was appended last.
    Sequence with(const Tween& tween) const;
    Sequence at(float seconds, const Tween& tween) const;
    Sequence at(float seconds, Action action) const;

private:
    Sequence absorb(double seconds, const Tween& tween) const;
};

Sequence sequence(const TweenTarget& target = {});
/// `sequence(target).wait(seconds).call(action)`.
Sequence after(const TweenTarget& target, float seconds, Action action);
/// Waits, calls, and repeats without end.
Tween every(const TweenTarget& target, float seconds, Action action);

void killTweens(const TweenTarget& target);
void killAllTweens();
bool hasTweens(const TweenTarget& target);

// Each of these is targeted at the node or graphic that it changes. Positions are local unless the name says world.
Tween moveTo(const NodeRef& node, Vec3 position, float seconds);
/// Leaves z alone.
Tween moveTo(const NodeRef& node, Vec2 position, float seconds);
Tween moveXTo(const NodeRef& node, float x, float seconds);
Tween moveYTo(const NodeRef& node, float y, float seconds);
Tween moveWorldTo(const NodeRef& node, Vec3 position, float seconds);
Tween moveAnchoredTo(const NodeRef& node, Vec2 position, float seconds);
/// Adds to the position bit by bit, so it blends with other additive moves.
Tween moveBy(const NodeRef& node, Vec3 distance, float seconds);
/// From where the node is, through the points in straight lines, at an even pace.
Tween moveAlong(const NodeRef& node, std::vector<Vec3> points, float seconds);
Tween moveAlongWorld(const NodeRef& node, std::vector<Vec3> points, float seconds);
Tween scaleTo(const NodeRef& node, Vec3 scale, float seconds);
Tween scaleTo(const NodeRef& node, float scale, float seconds);
Tween resizeTo(const NodeRef& node, Vec2 size, float seconds);

enum class Turn {
    Shortest,
    /// From the present angles to the given numbers, however many full turns lie between.
    Beyond360,
};
Tween rotateTo(const NodeRef& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
/// About z.
Tween rotateTo(const NodeRef& node, float degrees, float seconds, Turn turn = Turn::Shortest);

/// The node's group alpha.
Tween fadeTo(const NodeRef& node, float alpha, float seconds);
/// The alpha of an image's or a text's own colour.
Tween fadeTo(const Ref<Graphic>& graphic, float alpha, float seconds);
Tween tintTo(const Ref<Graphic>& graphic, Color color, float seconds);
Tween fillTo(const Ref<Image>& image, float amount, float seconds);
/// Any number. It has no target until given one.
Tween tweenValue(float from, float to, float seconds, std::function<void(float)> set);

namespace Tweens {
/// For the frame loop.
void update(double seconds);
int liveCount();
} // namespace Tweens

} // namespace Engine
