/*
 * Keeps a daily quota and a cooldown, both judged against the clock at each call. `updateData` is
 * what refills the quota, and `subCount` runs it before spending, while the const queries change
 * nothing.
 */
#include "Common/time/DailyCount.h"

#include <fmt/core.h>

#include <cmath>
#include <vector>

#include "Common/time/TimeText.h"
#include "Engine/core/Log.h"
#include "Engine/core/Strings.h"

namespace Common {

using Engine::DateTime;

// Compares calendar days, not 24 hours: a refill at 23:59 is followed by another a minute later.
bool DailyCount::isNewDay() const { return last.toDayString() != DateTime::now().toDayString(); }

bool DailyCount::cooling() const { return DateTime::now() - dt < cd; }

int DailyCount::updateData() {
    if (isNewDay()) {
        countCurrent = countMax;
        last = DateTime::now();
    }
    return countCurrent;
}

// Being const, it cannot refill, so on a new day it judges by the full quota that `subCount` would
// find.
bool DailyCount::canSub() const { return (isNewDay() ? countMax : countCurrent) > 0 && !cooling(); }

bool DailyCount::subCount() {
    // A use after midnight spends from the new day's quota, never from yesterday's.
    updateData();
    if (countCurrent <= 0 || cooling()) return false;
    dt = DateTime::now();
    --countCurrent;
    return true;
}

std::optional<std::string> DailyCount::getCdCountdownString() const {
    const double elapsed = DateTime::now() - dt;
    if (elapsed >= cd) return std::nullopt;
    // Truncating the elapsed time rounds what is left up: 12.4 s into a 60 s cooldown shows
    // "00:48".
    return SecondString::exe(wholeSeconds(cd - std::trunc(elapsed)));
}

std::string DailyCount::serialize() const {
    return fmt::format("{},{},{}", countCurrent, DateTime::now().toDayString(), dt.toString());
}

void DailyCount::unserialize(std::string_view text) {
    const std::vector<std::string> fields = Engine::splitNonEmpty(text, ",");
    // A text with fewer than three fields gives empty strings here instead of an index past the
    // end.
    const auto field = [&](size_t index) { return index < fields.size() ? fields[index] : std::string(); };
    const std::optional<int> count = Engine::tryParseInt(field(0));
    const std::optional<DateTime> refill = DateTime::parse(field(1)), use = DateTime::parse(field(2));
    if (!fields.empty() && !(count && refill && use))
        Engine::Log::warning("the daily count \"{}\" is damaged; what cannot be read keeps its value", text);
    countCurrent = count.value_or(countCurrent);
    last = refill.value_or(last);
    dt = use.value_or(dt);
}

} // namespace Common
