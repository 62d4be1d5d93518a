/*
 * Turns time passed into stamina points from a single stored start time. load must come before the
 * first recover, which pays out whole intervals and moves the start forward; getLeftDuration then
 * counts down from that start.
 */
#include "GameMerge/stamina/MusicleRecovery.h"

#include <algorithm>

#include "Common/time/StoredValue.h"
#include "Common/time/TimeText.h"
#include "Ox/data/DataPersist.h"

namespace GameMerge::MusicleRecovery {

Engine::DateTime& time() {
    static Engine::DateTime started;
    return started;
}

void start() {
    time() = Engine::DateTime::now();
    save();
}

void save() {
    Common::StoredValue::writeDate(TimeKey, time());
    Ox::DataPersist::save();
}

void load() {
    // A clock that cannot be read gives nothing for the time away: the interval starts again from now.
    time() = Common::StoredValue::readDate(TimeKey, Engine::DateTime::now());
}

int recover() {
    const Engine::DateTime now = Engine::DateTime::now();
    const auto elapsed = static_cast<float>(now - time());
    if (elapsed < 0) {
        start();
        return 0;
    }
    const int n = static_cast<int>(elapsed / static_cast<float>(duration));
    if (n == 0) return 0;
    // The rest of the running interval is kept by setting the start back from now. After 300
    // seconds n is 2 and 60 seconds carry over, so the next point is 60 seconds away, not 120.
    const int carried = Common::wholeSeconds(elapsed) % duration;
    time() = now.plusSeconds(-carried);
    save();
    return n;
}

std::string getLeftDuration() {
    const double left = time().plusSeconds(duration) - Engine::DateTime::now();
    return Common::TimeLenString::toString(std::max(0, Common::wholeSeconds(left)));
}

} // namespace GameMerge::MusicleRecovery
