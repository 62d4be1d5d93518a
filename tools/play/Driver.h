// The real game without a window, on a stepped clock, worked by pointer events: for scripts, bots, tests and
// benchmarks.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Engine.h"
#include "app/Options.h"

namespace Play {

using namespace Engine;

/// A command that could not be carried out, or an error in the game's log.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the wall clock reads when a script first runs on a data folder.
DateTime defaultStartTime();
/// The CPU time that this thread has used, in milliseconds: a frame's cost, whatever else the machine runs.
double threadMilliseconds();

struct Setup {
    Bistro::Options game;
    uint64_t seed = 1;
    /// Unset: where the last run on the data folder stopped, or a fixed moment.
    std::optional<DateTime> now;
    /// Errors in the log are counted instead of thrown.
    bool keepGoing = false;
    /// Where `autoplay` keeps the player's memory between processes; unset, it starts with none and keeps none.
    std::filesystem::path notes;
};

/// One per process, since the game's state is process-wide. Positions are in canvas world space.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Starts the game and runs its first frame.
    explicit Driver(const Setup& setup);
    ~Driver();

    /// Runs lines of the script language; a failure names `origin` and the line.
    void run(std::string_view script, std::string_view origin = "script");

    void frame();
    void wait(double seconds);
    /// Runs until `condition` holds, for at most `seconds`; returns whether it did.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 10);

    /// The visible nodes whose path is `tail` or ends in "/" and `tail`.
    std::vector<NodeRef> findAll(std::string_view tail) const;
    /// The one such node. Throws `Failure` when there is none or more than one.
    NodeRef find(std::string_view tail) const;
    /// The first such node, or none.
    NodeRef tryFind(std::string_view tail) const;
    /// Whether a tap on the node's centre would reach it. A node of the camera's world is tapped where the camera
    /// shows its collider, and is reached when the ray there meets it first.
    bool canTap(const NodeRef& node) const;
    /// Where a tap on the node lands: its centre, or where the camera shows it; nothing behind the camera.
    static std::optional<Vec2> shownAt(const NodeRef& node);

    /// Throws `Failure` when something covers the node.
    void tap(const NodeRef& node);
    void tap(Vec2 position);
    void drag(Vec2 from, Vec2 to, double seconds = 0.2);

    /// Returns the errors logged by `work` instead of failing on them.
    std::vector<std::string> collectErrors(const Action& work);
    /// The bots' own source of chance, so that they do not disturb the game's.
    Random& random() { return chance; }
    const std::filesystem::path& notesFile() const { return notes; }
    /// CPU milliseconds of every frame so far.
    const std::vector<float>& frameTimes() const { return frameMillis; }

private:
    void failOnLoggedErrors();

    Random chance;
    bool keepGoing;
    std::filesystem::path notes;
    int logListener = 0;
    std::vector<std::string> errors;
    std::vector<float> frameMillis;
};

} // namespace Play
