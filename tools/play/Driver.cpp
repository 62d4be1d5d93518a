/*
 * Steps the game frame by frame, feeds it pointer events and turns logged errors into failures. A
 * log listener fills one list of errors, and frame() and run() throw on its first entry unless
 * errors are being kept. Nodes are found by the tail of their path, mapped to a canvas position,
 * tested for reach and then pressed there. Press, move and release are each followed by a frame,
 * so that the game meets them one at a time.
 */
#include "play/Driver.h"

#include <cmath>
#include <ctime>

#include "Engine/platform/App.h"
#include "Engine/platform/Files.h"
#include "Engine/render/Camera.h"
#include "Engine/ui/Canvas.h"
#include "app/Game.h"
#include "play/Script.h"

namespace Play {

namespace {

/// Where the wall clock stood when the last run on this data folder stopped.
std::filesystem::path clockFile() { return Files::dataFolder() / "play-clock.txt"; }

// A stop at 10:00:00.7 is stored as 10:00:00, so the next run starts at 10:00:01. Text that does
// not parse gives the fixed start time.
DateTime resumeTime() {
    const auto stopped = DateTime::parse(Files::read(clockFile()).value_or(""));
    // The file holds whole seconds, and the clock must not run backwards.
    return stopped ? stopped->plusSeconds(1) : defaultStartTime();
}

// Eats the tail from its end while climbing. For "Panel/Close" the node Close leaves "Panel/", the
// slash goes, and the parent Panel leaves nothing: a match. With "PanelClose" there is no slash
// after the first name, so names match only as wholes.
bool pathEndsIn(const Node* node, std::string_view tail) {
    for (; node && tail.ends_with(node->name); node = node->parentPtr()) {
        tail.remove_suffix(node->name.size());
        if (tail.empty()) return true;
        if (!tail.ends_with('/')) return false;
        tail.remove_suffix(1);
    }
    return false;
}

// A hidden node ends the search of its whole branch, while a destroyed one is left out but its
// children are still searched. Parents come before their children, which decides what tryFind
// returns.
void collectVisible(Node& node, std::string_view tail, std::vector<NodeRef>& found) {
    if (!node.isShown()) return;
    if (pathEndsIn(&node, tail) && !node.isDestroyed()) found.emplace_back(&node);
    for (Node* child : node.childSpan()) collectVisible(*child, tail, found);
}

/// Whether the node stands in the camera's world rather than on a canvas.
bool inWorld(const Node& node) {
    const Node* root = &node;
    while (root->parentPtr()) root = root->parentPtr();
    return !root->peek<Canvas>();
}

bool insideButton(const NodeRef& node) {
    for (const Node* up = &*node; up; up = up->parentPtr())
        if (up->peek<Button>()) return true;
    return false;
}

} // namespace

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

DateTime defaultStartTime() { return DateTime::of(2026, 1, 5, 9); }

// The inverted seed gives the bots a different sequence from the game's, and both depend on the
// one seed.
Driver::Driver(const Setup& setup) : chance(~setup.seed), keepGoing(setup.keepGoing), notes(setup.notes) {
    logListener = Log::addListener([this](const Log::Entry& entry) {
        if (entry.level >= Log::Level::Error) errors.push_back(entry.message);
    });
    try {
        Random::global() = Random(setup.seed);
        Files::setFlushToDisk(false);
        Workers::setLockstep(true);
        Time::useSteppedClock(setup.now.value_or(defaultStartTime()));
        Bistro::start(setup.game);
        if (!setup.now) Time::useSteppedClock(resumeTime());
        // What the first frame logs fails the first command, so that a test can still collect it.
        App::step(FrameSeconds);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the listener, which holds this
        // object's address, has to be removed here.
        Log::removeListener(logListener);
        throw;
    }
}

// The listener goes last, so that errors logged during shutdown still reach a live object.
Driver::~Driver() {
    App::shutdown();
    Files::write(clockFile(), DateTime::now().toString());
    Log::removeListener(logListener);
}

void Driver::run(std::string_view script, std::string_view origin) {
    int number = 0;
    for (const std::string& line : split(script, '\n')) {
        ++number;
        try {
            // The log is checked here as well as in frame(), since some commands, such as text,
            // run no frame. Blank and comment lines are counted but not checked.
            if (runCommand(*this, line)) failOnLoggedErrors();
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}: {}", origin, number, trim(line), error.what()));
        }
    }
}

void Driver::frame() {
    const double before = threadMilliseconds();
    App::step(FrameSeconds);
    frameMillis.push_back(static_cast<float>(threadMilliseconds() - before));
    failOnLoggedErrors();
}

// Reports the first message and empties the list, so that the same errors do not fail the next
// command too.
void Driver::failOnLoggedErrors() {
    if (!keepGoing && !errors.empty()) throw Failure("the game logged: " + std::exchange(errors, {}).front());
}

// Errors still waiting from before the work are returned too.
std::vector<std::string> Driver::collectErrors(const Action& work) {
    const bool before = std::exchange(keepGoing, true);
    work();
    keepGoing = before;
    return std::exchange(errors, {});
}

void Driver::wait(double seconds) {
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0; --frames) frame();
}

// Tests before the first frame and after each one: one second allows 60 frames and 61 tests, and
// zero seconds a single test without a frame.
bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    for (auto frames = std::llround(seconds / FrameSeconds); !condition(); frame())
        if (frames-- <= 0) return false;
    return true;
}

std::vector<NodeRef> Driver::findAll(std::string_view tail) const {
    std::vector<NodeRef> found;
    for (const NodeRef& root : Scenes::roots()) collectVisible(*root, tail, found);
    return found;
}

NodeRef Driver::find(std::string_view tail) const {
    const std::vector<NodeRef> found = findAll(tail);
    if (found.empty()) throw Failure(fmt::format("no \"{}\" is visible", tail));
    if (found.size() > 1) throw Failure(fmt::format("it could be {} or {}", found[0]->path(), found[1]->path()));
    return found.front();
}

NodeRef Driver::tryFind(std::string_view tail) const {
    const std::vector<NodeRef> found = findAll(tail);
    return found.empty() ? nullptr : found.front();
}

std::optional<Vec2> Driver::shownAt(const NodeRef& node) {
    const Ref<Camera> camera = Camera::main();
    if (!inWorld(*node)) return node->worldRect().center();
    if (!camera) return std::nullopt;
    const Ref<Collider> collider = node->firstBelow<Collider>();
    return camera->project(collider ? collider->node()->toWorld(collider->center) : node->worldPosition());
}

bool Driver::canTap(const NodeRef& node) const {
    if (!node || !node->isShown()) return false;
    if (inWorld(*node)) {
        // What stands in the world is reached through whatever takes the pointer over it, unless that is a button.
        const std::optional<Vec2> seen = shownAt(node);
        // The canvas has its origin in the middle, so a width of 800 reaches from -400 to 400.
        if (!seen || std::abs(seen->x) > Screen::canvasSize().x / 2 || std::abs(seen->y) > Screen::canvasSize().y / 2)
            return false;
        const NodeRef hit = raycast(Camera::main()->rayThrough(*seen));
        const NodeRef top = Pointer::hitTest(*seen);
        return hit && hit->isInside(*node) && !(top && insideButton(top));
    }
    const NodeRef top = Pointer::hitTest(node->worldRect().center());
    // A label or an icon is tapped through the button that it is part of.
    return top && (top->isInside(*node) || (!node->hit && node->isInside(*top)));
}

void Driver::tap(const NodeRef& node) {
    // A node with no place on the canvas gets a point beyond its corner, since the edges lie at
    // half this size.
    const Vec2 center = shownAt(node).value_or(Vec2(Screen::canvasSize()));
    if (canTap(node)) return tap(center);
    const NodeRef top = Pointer::hitTest(center);
    throw Failure(top ? fmt::format("{} is covered by {}", node->path(), top->path())
                      : fmt::format("{} is off the screen or takes no taps", node->path()));
}

void Driver::tap(Vec2 position) {
    Pointer::press(position);
    frame();
    Pointer::release(position);
    frame();
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    Pointer::press(from);
    frame();
    // 0.2 seconds make 12 moves, the last exactly at the end point. At least one is made, or a
    // very short drag would be released without having moved.
    const auto steps = std::max(std::llround(seconds / FrameSeconds), 1LL);
    for (long long step = 1; step <= steps; ++step) {
        Pointer::move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        frame();
    }
    Pointer::release(to);
    frame();
}

} // namespace Play
