#include "Ox/extras/util/Timer.h"

namespace Ox {

Timer::~Timer() { stop(); }

void Timer::start(int numberOfTimes) {
    if (!m_enabled || isRunning) return;
    currentTimes = numberOfTimes;
    isRunning = true;
    ++runs;
    id = Engine::sequence().wait(interval).call([this] { timeout(); }).loop();
}

void Timer::stop() {
    id.kill();
    id = {};
    isRunning = false;
}

void Timer::enabled(bool value) {
    m_enabled = value;
    if (!value) stop();
}

void Timer::timeout() {
    // The callback may stop or restart the timer; the count belongs to the run it was called for.
    const int run = runs;
    Engine::notify(onTimeout);
    if (currentTimes == Endless || !isRunning || runs != run) return;
    if (--currentTimes <= 0) stop();
}

} // namespace Ox
