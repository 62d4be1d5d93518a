// The tweens that change a node, a graphic or a number.
#include <algorithm>

#include "Engine/tween/Timeline.h"
#include "Engine/ui/Image.h"

namespace Engine {

namespace {

// At 1 the goal itself is returned, since the sum may miss it by rounding. Curves such as
// `OutBack` pass progress beyond 0..1, and the value then overshoots.
template <class Value>
Value blend(Value from, Value to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

// Makes a timeline with a single step, which `resolveSpeed` counts on when it takes the first one.
// A negative duration becomes zero, and the motion then lands at once.
Tween launch(const TweenTarget& target, float seconds, std::shared_ptr<Motion> motion) {
    const auto timeline = Timeline::launch(target);
    timeline->insert({.length = std::max(seconds, 0.0f), .motion = std::move(motion), .ease = Ease::OutQuad});
    return Tween(timeline);
}

template <class Subject>
class MotionOf : public Motion {
public:
    /// Tweening something that is already gone is a fault of the caller, and throws.
    explicit MotionOf(const Ref<Subject>& changed) : subject(&*changed) {}
    // The timeline asks this before it calls `begin`, `rewind` or `apply`, which use the subject
    // without a check of their own.
    bool isAlive() const override { return static_cast<bool>(subject); }

protected:
    Ref<Subject> subject;
};

// Tweens one property through a getter and a setter. Both are plain function pointers, so the
// lambdas passed in cannot capture anything.
template <class Subject, class Value>
class PropertyMotion : public MotionOf<Subject> {
public:
    using Getter = Value (*)(Subject&);
    using Setter = void (*)(Subject&, Value);

    PropertyMotion(const Ref<Subject>& changed, Value end, Getter getter, Setter setter)
        : MotionOf<Subject>(changed), to(end), get(getter), set(setter) {}

    // The start is read here and not at construction, so a tween that waits for its turn goes on
    // from the value it finds then. A speed-based tween calls this twice: first for the distance,
    // then again when the step starts.
    float begin() override { return glm::distance(from = get(*this->subject), to); }
    void apply(float progress) override { set(*this->subject, blend(from, to, progress)); }

private:
    Value from{0}, to;
    Getter get;
    Setter set;
};

template <class Subject, class Value>
Tween tweenProperty(const Ref<Subject>& subject, Value to, float seconds,
                    typename PropertyMotion<Subject, Value>::Getter get,
                    typename PropertyMotion<Subject, Value>::Setter set) {
    // The subject goes in twice: as the target of the timeline and as the thing that the motion
    // changes.
    return launch(subject, seconds, std::make_shared<PropertyMotion<Subject, Value>>(subject, to, get, set));
}

// Adds only what is new since the last call, so other changes to the position during the tween are
// kept. For a distance of 10, progress 0.3 and then 0.5 move the node by 3 and then by 2.
class AdditiveMove : public MotionOf<Node> {
public:
    AdditiveMove(const NodeRef& node, Vec3 by) : MotionOf(node), distance(by) {}

    float begin() override { return glm::length(distance); }
    // Makes the next loop add the whole distance again from where the node is. Without it, that
    // loop's first step would take back nearly all of the last one.
    void rewind() override { done = 0; }
    void apply(float progress) override {
        subject->setPosition(subject->position() + distance * (progress - std::exchange(done, progress)));
    }

private:
    Vec3 distance;
    float done = 0;
};

// Moves a node along straight pieces at a pace set by the length of the path, not by the number of
// points.
class PathMove : public MotionOf<Node> {
public:
    PathMove(const NodeRef& node, std::vector<Vec3> through, bool worldSpace)
        : MotionOf(node), points(std::move(through)), inWorld(worldSpace) {
        // Holds a place for the start, which is not known until `begin` fills it in.
        points.insert(points.begin(), Vec3(0));
    }

    float begin() override {
        points.front() = inWorld ? subject->worldPosition() : subject->position();
        // Built anew each time, as the start may have changed. A start of (0, 0) with the points
        // (3, 0) and (3, 4) gives 0, 3, 7.
        reached = {0};
        for (size_t i = 1; i < points.size(); ++i)
            reached.push_back(reached.back() + glm::distance(points[i - 1], points[i]));
        return reached.back();
    }

    void apply(float progress) override {
        // Progress below zero, as `InBack` gives, waits at the start; progress above 1 stays at
        // the last point.
        const Vec3 point = pointAt(std::max(progress, 0.0f) * reached.back());
        inWorld ? subject->setWorldPosition(point) : subject->setPosition(point);
    }

private:
    Vec3 pointAt(float distance) const {
        // Finds the first point farther away than `distance`. In the path 0, 3, 7 a distance of 5
        // gives point 2 and a share of (5 - 3) / 4 = 0.5. The first entry is 0 and the distance is
        // never negative, so there is a point before it.
        const auto next = static_cast<size_t>(std::ranges::upper_bound(reached, distance) - reached.begin());
        if (next == points.size()) return points.back();
        // The divisor is above zero, because the next point is strictly farther than `distance`
        // and the one before is not. Points that coincide are passed over for the same reason.
        return blend(points[next - 1], points[next],
                     (distance - reached[next - 1]) / (reached[next] - reached[next - 1]));
    }

    std::vector<Vec3> points;
    /// The way from the start to each point.
    std::vector<float> reached;
    bool inWorld;
};

class Rotation : public MotionOf<Node> {
public:
    Rotation(const NodeRef& node, Vec3 degrees, Turn how) : MotionOf(node), to(degrees), turn(how) {}

    float begin() override {
        // With a shortest turn of 20 degrees from 350 to 10, the start becomes -10. Without
        // `Turn::Shortest` the numbers are blended as they are, and the node turns back through
        // 340 degrees.
        from = subject->rotation();
        // The start is restated beside the goal, so that the goal's own numbers are what lands.
        if (turn == Turn::Shortest)
            for (int axis = 0; axis < 3; ++axis) from[axis] = to[axis] - shortestTurn(from[axis], to[axis]);
        // In degrees over all three axes, so a speed-based rotation counts degrees per second.
        return glm::distance(from, to);
    }
    void apply(float progress) override { subject->setRotation(blend(from, to, progress)); }

private:
    Vec3 from{0}, to;
    Turn turn;
};

class ValueMotion : public Motion {
public:
    ValueMotion(float start, float end, std::function<void(float)> setter)
        : from(start), to(end), set(std::move(setter)) {}

    // There is no subject to watch, so whatever the setter refers to has to live as long as the
    // tween runs.
    bool isAlive() const override { return true; }
    float begin() override { return glm::distance(from, to); }
    void apply(float progress) override { set(blend(from, to, progress)); }

private:
    float from, to;
    std::function<void(float)> set;
};

} // namespace

Tween moveTo(const NodeRef& node, Vec3 position, float seconds) {
    return tweenProperty(
        node, position, seconds, [](Node& n) { return n.position(); }, [](Node& n, Vec3 p) { n.setPosition(p); });
}

// Start and distance leave out the depth, so a speed-based move is timed by its way in the plane.
Tween moveTo(const NodeRef& node, Vec2 position, float seconds) {
    return tweenProperty(
        node, position, seconds, [](Node& n) { return Vec2(n.position()); }, [](Node& n, Vec2 p) { n.setPosition(p); });
}

Tween moveXTo(const NodeRef& node, float x, float seconds) {
    return tweenProperty(
        node, x, seconds, [](Node& n) { return n.position().x; }, [](Node& n, float value) { n.setX(value); });
}

Tween moveYTo(const NodeRef& node, float y, float seconds) {
    return tweenProperty(
        node, y, seconds, [](Node& n) { return n.position().y; }, [](Node& n, float value) { n.setY(value); });
}

// The start is read in world space too, so `position` must not be given relative to the parent.
Tween moveWorldTo(const NodeRef& node, Vec3 position, float seconds) {
    return tweenProperty(
        node, position, seconds, [](Node& n) { return n.worldPosition(); },
        [](Node& n, Vec3 p) { n.setWorldPosition(p); });
}

Tween moveAnchoredTo(const NodeRef& node, Vec2 position, float seconds) {
    return tweenProperty(
        node, position, seconds, [](Node& n) { return n.anchoredPosition(); },
        [](Node& n, Vec2 p) { n.setAnchoredPosition(p); });
}

// Several of these can run on one node and add up, whereas two `moveTo` tweens would overwrite
// each other.
Tween moveBy(const NodeRef& node, Vec3 distance, float seconds) {
    return launch(node, seconds, std::make_shared<AdditiveMove>(node, distance));
}

// The points should not include the present position, which the motion puts in front by itself.
// With no points the node stays where it is.
Tween moveAlong(const NodeRef& node, std::vector<Vec3> points, float seconds) {
    return launch(node, seconds, std::make_shared<PathMove>(node, std::move(points), false));
}

Tween moveAlongWorld(const NodeRef& node, std::vector<Vec3> points, float seconds) {
    return launch(node, seconds, std::make_shared<PathMove>(node, std::move(points), true));
}

Tween scaleTo(const NodeRef& node, Vec3 scale, float seconds) {
    return tweenProperty(
        node, scale, seconds, [](Node& n) { return n.scale(); }, [](Node& n, Vec3 s) { n.setScale(s); });
}

Tween scaleTo(const NodeRef& node, float scale, float seconds) { return scaleTo(node, Vec3(scale), seconds); }

Tween resizeTo(const NodeRef& node, Vec2 size, float seconds) {
    return tweenProperty(
        node, size, seconds, [](Node& n) { return n.size(); }, [](Node& n, Vec2 s) { n.setSize(s); });
}

Tween rotateTo(const NodeRef& node, Vec3 degrees, float seconds, Turn turn) {
    return launch(node, seconds, std::make_shared<Rotation>(node, degrees, turn));
}

// The goal for x and y is zero, so a node tilted on those axes is also turned upright.
Tween rotateTo(const NodeRef& node, float degrees, float seconds, Turn turn) {
    return rotateTo(node, Vec3(0, 0, degrees), seconds, turn);
}

Tween fadeTo(const NodeRef& node, float alpha, float seconds) {
    return tweenProperty(
        node, alpha, seconds, [](Node& n) { return n.alpha; }, [](Node& n, float a) { n.alpha = a; });
}

// Writes the alpha alone and leaves the other channels free for a change made meanwhile.
Tween fadeTo(const Ref<Graphic>& graphic, float alpha, float seconds) {
    return tweenProperty(
        graphic, alpha, seconds, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; });
}

// Sets all channels, alpha included, so it competes with a `fadeTo` on the same graphic.
Tween tintTo(const Ref<Graphic>& graphic, Color color, float seconds) {
    return tweenProperty(
        graphic, color, seconds, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; });
}

// The amount is not clamped here, so a curve that overshoots hands on values beyond the goal.
Tween fillTo(const Ref<Image>& image, float amount, float seconds) {
    return tweenProperty(
        image, amount, seconds, [](Image& i) { return i.fillAmount; }, [](Image& i, float a) { i.fillAmount = a; });
}

// Has no target, and its setter receives exactly `to` when a forward run ends.
Tween tweenValue(float from, float to, float seconds, std::function<void(float)> set) {
    return launch(nullptr, seconds, std::make_shared<ValueMotion>(from, to, std::move(set)));
}

} // namespace Engine
