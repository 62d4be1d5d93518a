#include "play/bots/Journal.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "Engine/core/Time.h"

namespace Play::Journal {
namespace {

/// The opening, where a new player must never wait long.
constexpr double OpeningSeconds = 30 * 60;

struct Record {
    /// Play before the `autoplay` that runs now, and where the game's clock stood when it began.
    double playSeconds = 0;
    std::optional<double> runningSince;
    double lastEvent = 0;
    double longestQuiet = 0;
    double longestQuietInOpening = 0;
    int purchases = 0;
    int tasks = 0;
    int mainTask = 0;
    int storeGrade = 0;
    int goals = 0;
    int levels = 0;
    int mergeVisits = 0;
};

Record& record() {
    static Record kept;
    return kept;
}

double now() {
    const Record& r = record();
    return r.playSeconds + (r.runningSince ? Engine::Time::elapsed() - *r.runningSince : 0);
}

void quietUntil(double now) {
    Record& r = record();
    const double quiet = now - r.lastEvent;
    r.longestQuiet = std::max(r.longestQuiet, quiet);
    if (r.lastEvent < OpeningSeconds)
        r.longestQuietInOpening = std::max(r.longestQuietInOpening, std::min(now, OpeningSeconds) - r.lastEvent);
}

void event() {
    Record& r = record();
    const double at = now();
    quietUntil(at);
    r.lastEvent = at;
}

} // namespace

void startPlaying() { record().runningSince = Engine::Time::elapsed(); }

void stopPlaying() {
    record().playSeconds = now();
    record().runningSince.reset();
}

void purchase() {
    event();
    ++record().purchases;
}

void taskReceived(int mainTask) {
    event();
    ++record().tasks;
    record().mainTask = std::max(record().mainTask, mainTask);
}

void goalCompleted() {
    event();
    ++record().goals;
}

void storeGrade(int grade) { record().storeGrade = std::max(record().storeGrade, grade); }
void levelEntered() { ++record().levels; }
void mergeVisited() { ++record().mergeVisits; }

std::string summary() {
    quietUntil(now());
    const Record& r = record();
    return fmt::format(R"({{"play_s":{:.0f},"longest_quiet_s":{:.0f},"longest_quiet_first_30min_s":{:.0f},)"
                       R"("purchases":{},"tasks_received":{},"main_task":{},"store_grade":{},"levels_entered":{},)"
                       R"("merge_visits":{},"merge_goals":{}}})",
                       now(), r.longestQuiet, r.longestQuietInOpening, r.purchases, r.tasks, r.mainTask, r.storeGrade,
                       r.levels, r.mergeVisits, r.goals);
}

} // namespace Play::Journal
