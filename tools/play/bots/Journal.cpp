#include "play/bots/Journal.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "Common/services/AdStandIn.h"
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
    /// Videos watched before the `autoplay` that runs now, and the stand-in's count when it began.
    int videos = 0;
    int videosAtStart = 0;
    /// When the highest main task and store grade so far came, in seconds of play.
    double mainTaskAt = 0;
    double storeGradeAt = 0;
};

Record& record() {
    static Record kept;
    return kept;
}

int videos() {
    const Record& r = record();
    return r.videos + (r.runningSince ? Common::AdStandIn::ins().videosWatched() - r.videosAtStart : 0);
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

void startPlaying() {
    record().runningSince = Engine::Time::elapsed();
    record().videosAtStart = Common::AdStandIn::ins().videosWatched();
}

void stopPlaying() {
    record().playSeconds = now();
    record().videos = videos();
    record().runningSince.reset();
}

void purchase() {
    event();
    ++record().purchases;
}

void taskReceived(int mainTask) {
    event();
    Record& r = record();
    ++r.tasks;
    if (mainTask <= r.mainTask) return;
    r.mainTask = mainTask;
    r.mainTaskAt = now();
}

void goalCompleted() {
    event();
    ++record().goals;
}

void storeGrade(int grade) {
    Record& r = record();
    if (grade <= r.storeGrade) return;
    r.storeGrade = grade;
    r.storeGradeAt = now();
}
void levelEntered() { ++record().levels; }
void mergeVisited() { ++record().mergeVisits; }

Notes::Page notes() {
    const Record& r = record();
    return {{"play_s", now()},
            {"last_event_s", r.lastEvent},
            {"longest_quiet_s", r.longestQuiet},
            {"longest_quiet_first_30min_s", r.longestQuietInOpening},
            {"purchases", r.purchases},
            {"tasks_received", r.tasks},
            {"main_task", r.mainTask},
            {"main_task_s", r.mainTaskAt},
            {"store_grade", r.storeGrade},
            {"store_grade_s", r.storeGradeAt},
            {"levels_entered", r.levels},
            {"merge_visits", r.mergeVisits},
            {"merge_goals", r.goals},
            {"videos_watched", videos()}};
}

void recall(const Notes::Page& notes) {
    const auto figure = [&](std::string_view key) {
        const auto found = notes.find(key);
        return found == notes.end() ? 0.0 : found->second;
    };
    const auto count = [&](std::string_view key) { return static_cast<int>(figure(key)); };
    record() = Record{.playSeconds = figure("play_s"),
                      .lastEvent = figure("last_event_s"),
                      .longestQuiet = figure("longest_quiet_s"),
                      .longestQuietInOpening = figure("longest_quiet_first_30min_s"),
                      .purchases = count("purchases"),
                      .tasks = count("tasks_received"),
                      .mainTask = count("main_task"),
                      .storeGrade = count("store_grade"),
                      .goals = count("merge_goals"),
                      .levels = count("levels_entered"),
                      .mergeVisits = count("merge_visits"),
                      .videos = count("videos_watched"),
                      .mainTaskAt = figure("main_task_s"),
                      .storeGradeAt = figure("store_grade_s")};
}

std::string summary() {
    quietUntil(now());
    const Record& r = record();
    return fmt::format(
        R"({{"play_s":{:.0f},"longest_quiet_s":{:.0f},"longest_quiet_first_30min_s":{:.0f},)"
        R"("purchases":{},"tasks_received":{},"main_task":{},"store_grade":{},"levels_entered":{},)"
        R"("merge_visits":{},"merge_goals":{},"videos_watched":{},"main_task_s":{:.0f},"store_grade_s":{:.0f}}})",
        now(), r.longestQuiet, r.longestQuietInOpening, r.purchases, r.tasks, r.mainTask, r.storeGrade, r.levels,
        r.mergeVisits, r.goals, videos(), r.mainTaskAt, r.storeGradeAt);
}

} // namespace Play::Journal
