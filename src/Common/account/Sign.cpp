/*
 * Keeps a seven-slot calendar from just two values, the running count of claims and the day of the
 * last one. `signOn` changes both together, and `slotOn` and `statesOn` derive everything else
 * from them on each call. Days are compared only for equality, so a skipped day does not set the
 * calendar back.
 */
#include "Common/account/Sign.h"

#include "Common/time/StoredValue.h"
#include "Engine/core/Time.h"
#include "Ox/data/DataPersist.h"

namespace Common {

namespace {
constexpr int AbsentCount = -1;
}

Sign& Sign::ins() {
    static Sign calendar;
    return calendar;
}

std::string Sign::today() { return Engine::DateTime::now().toDayString(); }

bool Sign::signOn(const std::string& day) {
    if (isSignedOn(day)) return false;
    lastDate = day;
    ++count;
    return true;
}

int Sign::slotOn(const std::string& day) const {
    // A claim has already raised `count`, so the claimed day steps back by one. With `count` 3 the
    // slot is 3 before the next claim; that claim makes it 4, and 4 - 1 is 3 again.
    const int slot = count % Days - (isSignedOn(day) ? 1 : 0);
    // After the seventh claim 7 % 7 - 1 is -1, which stands for the last slot, 6.
    return slot < 0 ? Days - 1 : slot;
}

Sign::States Sign::statesOn(const std::string& day) const {
    const int today = slotOn(day);
    States states;
    for (int slot = 0; slot < Days; ++slot) {
        if (slot < today)
            states[slot] = SignState::Before;
        else if (slot > today)
            states[slot] = SignState::After;
        else
            states[slot] = isSignedOn(day) ? SignState::CurrentSigned : SignState::CurrentUnsigned;
    }
    return states;
}

namespace SignPersist {

void load() {
    Sign& calendar = Sign::ins();
    if (const int count = StoredValue::readInt(CountKey, AbsentCount); count != AbsentCount) calendar.count = count;
    if (std::string last = Ox::DataPersist::getString(LastDateKey); !last.empty()) calendar.lastDate = std::move(last);
}

void save() {
    const Sign& calendar = Sign::ins();
    Ox::DataPersist::setInt(CountKey, calendar.count);
    Ox::DataPersist::setString(LastDateKey, calendar.lastDate);
    Ox::DataPersist::save();
}

} // namespace SignPersist

} // namespace Common
