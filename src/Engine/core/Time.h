// The one frame clock and the one wall clock. Nothing else reads the system's time.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A local date and time to the millisecond, from year 1 to 9999. The default, 0001-01-01, stands for "unset".
class DateTime {
public:
    DateTime() = default;
    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd".
    static std::optional<DateTime> parse(std::string_view text);
    static DateTime now();

    /// Stops at the ends of the range.
    DateTime plusSeconds(double seconds) const;
    /// Midnight of the same day.
    DateTime date() const;
    /// "yyyy-MM-dd HH:mm:ss", the form in which dates are stored.
    std::string toString() const;
    /// "yyyy-MM-dd".
    std::string toDayString() const;

    /// Seconds from `b` to `a`.
    friend double operator-(DateTime a, DateTime b) { return static_cast<double>(a.millis - b.millis) / 1000; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t sinceYearOne) : millis(sinceYearOne) {}
    int64_t millis = 0;
};

namespace Time {

/// Seconds that the current frame covers.
float delta();
/// Seconds of all frames so far.
double elapsed();
int64_t frameCount();

/// For the frame loop.
void beginFrame(double seconds);
/// From now on the wall clock reads `start` and moves only with the frames and with `skip`.
void useSteppedClock(DateTime start);
void skip(double seconds);

} // namespace Time

/// Real elapsed time, for measurements that are only reported.
class Stopwatch {
public:
    Stopwatch();
    double milliseconds() const;

private:
    int64_t startNanos;
};

} // namespace Engine
