/*
 * Runs one frame of the game in a fixed order and keeps the process-wide state around it: pause,
 * quit request, target frame rate, URL opener and worker threads. The window loop calls the step
 * once per turn and reads the quit flag and frame rate between steps. Worker threads live in a
 * single list, and emptying that list is what waits for them.
 */
#include "Engine/platform/App.h"

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "Engine/audio/Audio.h"
#include "Engine/core/Random.h"
#include "Engine/core/Time.h"
#include "Engine/platform/Prefs.h"
#include "Engine/scene/NodeStore.h"
#include "Engine/scene/Scenes.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/Layout.h"

namespace Engine {

namespace {

bool paused = false;
bool quitting = false;
int targetFrameRate = 60;
std::function<void(const std::string&)> urlOpener;

// The flag is shared between this entry and the thread's own function, so whether the job is over
// can be asked without joining.
struct Worker {
    std::shared_ptr<std::atomic<bool>> finished;
    std::jthread thread;
};
std::vector<Worker> workers;
bool workersInLockstep = false;

} // namespace

void App::step(double seconds) {
    // Waiting comes before anything else, so the jobs' results are in place when the frame begins.
    if (workersInLockstep) Workers::waitForAll();
    Log::deliverQueued();
    Time::beginFrame(seconds);

    NodeStore& nodes = NodeStore::get();
    Scenes::swapIfRequested();
    nodes.updateComponents(Time::delta());
    // Tweens get the raw seconds, while components and sound get the delta that Time made of them.
    Tweens::update(seconds);
    nodes.flushDestroyed();
    Layout::rebuildShown();
    Audio::update(Time::delta());
    Prefs::save();
}

void App::shutdown() {
    Workers::waitForAll();
    NodeStore::get().destroyRoots(true);
    killAllTweens();
    Tweens::update(0);
    Prefs::save();
}

Signal<bool>& App::onPause() {
    static Signal<bool> signal;
    return signal;
}

void App::setPaused(bool value) {
    // The exchange returns the former value, so setting the same state twice emits one signal.
    if (std::exchange(paused, value) == value) return;
    Audio::setPaused(value);
    onPause().emit(value);
    // Saved at once, because the window loop sleeps while minimised and no step would come to
    // save.
    Prefs::save();
}

void App::quit() { quitting = true; }
bool App::quitRequested() { return quitting; }

void App::setFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int App::frameRate() { return targetFrameRate; }

std::string App::deviceId() {
    constexpr std::string_view Key = "DeviceId";
    // Drawn from a copy, so that the first start and the later ones leave the game's chance in the same state.
    if (Prefs::getString(Key).empty()) Prefs::setString(Key, fmt::format("{:016x}", Random(Random::global()).next()));
    // The number is padded to 16 hex digits, so 0x2a is kept as "000000000000002a".
    return Prefs::getString(Key);
}

std::string App::systemLanguage() {
    // The first variable that is set and not empty wins: "de_DE.UTF-8" gives "de".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale) return std::string(locale).substr(0, 2);
    return "en";
}

void App::openUrl(const std::string& url) {
    Log::info("opening {}", url);
    notify(urlOpener, url);
}

void App::setUrlOpener(std::function<void(const std::string&)> opener) { urlOpener = std::move(opener); }

void Workers::run(Action job) {
    // Erasing an entry joins its thread, which is brief here because the job has already returned.
    std::erase_if(workers, [](const Worker& worker) { return worker.finished->load(); });
    auto finished = std::make_shared<std::atomic<bool>>(false);
    workers.push_back({finished, std::jthread([finished, work = std::move(job)] {
                           Log::guarded("a worker thread", work);
                           *finished = true;
                       })});
}

// Destroying a std::jthread joins it, so this returns once the last job has ended.
void Workers::waitForAll() { workers.clear(); }

void Workers::setLockstep(bool lockstep) { workersInLockstep = lockstep; }

} // namespace Engine
