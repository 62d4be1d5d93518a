/*
 * Keeps dates as milliseconds since 0001-01-01 and runs the frame clock. `beginFrame` advances the
 * totals that the other frame functions return. The wall clock follows the system until
 * `useSteppedClock` sets an origin; from then on it is that origin plus the elapsed frame time.
 */
#include "Engine/core/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "Engine/core/Strings.h"

namespace Engine {

namespace {

namespace chrono = std::chrono;

constexpr int64_t MillisPerDay = 86'400'000;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
// The last millisecond of year 9999, one before year 10000 begins.
constexpr int64_t LastMillis = (chrono::sys_days(chrono::year(10000) / 1 / 1) - FirstDay).count() * MillisPerDay - 1;

float frameSeconds = 0;
double totalSeconds = 0;
int64_t frames = 0;
/// What the stepped wall clock would have read before the first frame.
std::optional<DateTime> steppedOrigin;

chrono::year_month_day calendarDay(int year, int month, int day) { return chrono::year(year) / month / day; }

int64_t steadyNanos() { return chrono::nanoseconds(chrono::steady_clock::now().time_since_epoch()).count(); }

} // namespace

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = (chrono::sys_days(calendarDay(year, month, day)) - FirstDay).count();
    // The time of day is added as seconds, so a second of 60 rolls into the next minute.
    return DateTime(days * MillisPerDay).plusSeconds((hour * 60 + minute) * 60 + second);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    std::string full(trim(text));
    if (full.size() == 10) full += " 00:00:00";
    constexpr std::string_view Shape = "0000-00-00 00:00:00";
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    // Checking the shape first guarantees digits in every field, so `parseInt` below cannot throw.
    if (!std::ranges::equal(full, Shape, fits)) return std::nullopt;

    const auto field = [&](size_t at, size_t length = 2) { return parseInt(full.substr(at, length)); };
    const int year = field(0, 4), month = field(5), day = field(8);
    const int hour = field(11), minute = field(14), second = field(17);
    // The calendar check refuses days such as February 30, which fit the shape.
    if (year < 1 || !calendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return of(year, month, day, hour, minute, second);
}

DateTime DateTime::now() {
    if (steppedOrigin) return steppedOrigin->plusSeconds(totalSeconds);

    const auto system = chrono::system_clock::now();
    const std::time_t whole = chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&whole, &local);
    // The calendar fields hold whole seconds only; the remainder lost in the time_t conversion is
    // added back.
    return of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec)
        .plusSeconds(chrono::duration<double>(system - chrono::system_clock::from_time_t(whole)).count());
}

DateTime DateTime::plusSeconds(double seconds) const {
    const double moved = static_cast<double>(millis) + seconds * 1000;
    // Clamped before rounding, so a huge step cannot overflow the integer.
    return DateTime(std::llround(std::clamp(moved, 0.0, static_cast<double>(LastMillis))));
}

DateTime DateTime::date() const { return DateTime(millis - millis % MillisPerDay); }

std::string DateTime::toString() const {
    // Seconds since midnight, with the milliseconds cut off: 3725 prints as 01:02:05.
    const int64_t second = millis % MillisPerDay / 1000;
    return fmt::format("{} {:02}:{:02}:{:02}", toDayString(), second / 3600, second / 60 % 60, second % 60);
}

std::string DateTime::toDayString() const {
    const chrono::year_month_day day(FirstDay + chrono::days(millis / MillisPerDay));
    return fmt::format("{:04}-{:02}-{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()));
}

float Time::delta() { return frameSeconds; }
double Time::elapsed() { return totalSeconds; }
int64_t Time::frameCount() { return frames; }

void Time::beginFrame(double seconds) {
    frameSeconds = static_cast<float>(seconds);
    totalSeconds += seconds;
    ++frames;
}

// Takes off the frame time already counted, so that `now` reads `start` at this moment: after 12
// seconds, a start of 12:00:00 stores 11:59:48.
void Time::useSteppedClock(DateTime start) { steppedOrigin = start.plusSeconds(-totalSeconds); }

// Moves the wall clock alone; `delta` and `elapsed` stay as they are. Without an earlier
// `useSteppedClock`, `value()` throws.
void Time::skip(double seconds) { steppedOrigin = steppedOrigin.value().plusSeconds(seconds); }

Stopwatch::Stopwatch() : startNanos(steadyNanos()) {}

// The steady clock never runs backwards, so changes to the system time do not disturb a
// measurement.
double Stopwatch::milliseconds() const { return static_cast<double>(steadyNanos() - startNanos) / 1e6; }

} // namespace Engine
