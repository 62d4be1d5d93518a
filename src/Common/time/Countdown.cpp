/*
 * Works out what is left of a window of time and keeps its start, and for some windows its length,
 * among the stored settings. The `ins` functions build their window on first use with default
 * values and read nothing from storage; `load` has to be called for that.
 */
#include "Common/time/Countdown.h"

#include <algorithm>
#include <limits>

#include "Common/time/StoredValue.h"
#include "Common/time/TimeText.h"
#include "Ox/data/DataPersist.h"

namespace Common {

namespace {

constexpr int GiftSeconds = 600;

// The default length holds only until `load` finds a stored one or the owner sets another.
CountdownPersistent unlimitedWindow(const char* id) {
    return CountdownPersistent(id, CountdownPersistent::DefaultSeconds, CountdownPersistent::Length::Stored);
}

} // namespace

int Countdown::exe() const {
    // 64 bits are needed because the elapsed time may be the lowest int, and subtracting that
    // overflows an int. A start that was never set gives the largest int instead, so 30 -
    // 2147483647 is clamped to 0.
    const int64_t left = int64_t{len} - wholeSecondsSince(start);
    // A clock set backwards may leave more than `len`.
    return static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
}

CountdownPersistent::CountdownPersistent(std::string keyStem, int seconds, Length kind)
    : id(std::move(keyStem)), countdown{{}, seconds}, length(kind) {}

void CountdownPersistent::save() const {
    StoredValue::writeDate(startKey(), countdown.start);
    if (length == Length::Stored) Ox::DataPersist::setInt(lengthKey(), countdown.len);
    Ox::DataPersist::save();
}

void CountdownPersistent::load() {
    countdown.start = StoredValue::readDate(startKey(), countdown.start);
    // With `SetByOwner` the length in memory stays, whatever is stored.
    if (length == Length::Stored) countdown.len = StoredValue::readInt(lengthKey(), countdown.len);
}

CountdownPersistent& UnlimitedCarred_BombH::ins() {
    static CountdownPersistent window = unlimitedWindow("UnlimitedCarred_BombH");
    return window;
}

CountdownPersistent& UnlimitedCarred_BombArea::ins() {
    static CountdownPersistent window = unlimitedWindow("UnlimitedCarred_BombArea");
    return window;
}

CountdownPersistent& UnlimitedCarred_Rainbow::ins() {
    static CountdownPersistent window = unlimitedWindow("UnlimitedCarred_Rainbow");
    return window;
}

} // namespace Common

namespace Home {

Common::CountdownPersistent& UnlimitedMuscle::ins() {
    static Common::CountdownPersistent window = Common::unlimitedWindow("UnlimitedMuscle");
    return window;
}

// Its key holds "_Time" twice, as the game has always stored it.
Common::CountdownPersistent& GiftLimit::ins() {
    static Common::CountdownPersistent window("HomeGift_Time", Common::GiftSeconds);
    return window;
}

} // namespace Home
