#include "play/bots/Journal.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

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

/// What a sitting hands on to the next, in the order the journal's line prints it; times in seconds of play.
struct Figure {
    std::string_view key;
    std::variant<double Record::*, int Record::*> field;
    /// The moment of the last purchase or task only carries a quiet stretch over a restart.
    bool printed = true;
};
const Figure Figures[] = {
    {"play_s", &Record::playSeconds},
    {"last_event_s", &Record::lastEvent, false},
    {"longest_quiet_s", &Record::longestQuiet},
    {"longest_quiet_first_30min_s", &Record::longestQuietInOpening},
    {"purchases", &Record::purchases},
    {"tasks_received", &Record::tasks},
    {"main_task", &Record::mainTask},
    {"store_grade", &Record::storeGrade},
    {"levels_entered", &Record::levels},
    {"merge_visits", &Record::mergeVisits},
    {"merge_goals", &Record::goals},
    {"videos_watched", &Record::videos},
    {"main_task_s", &Record::mainTaskAt},
    {"store_grade_s", &Record::storeGradeAt},
};

/// The record with the play and the videos of the `autoplay` that runs now counted in.
Record settled() {
    Record r = record();
    r.playSeconds = now();
    r.videos = videos();
    return r;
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
    const Record r = settled();
    Notes::Page page;
    for (const Figure& figure : Figures)
        page[std::string(figure.key)] =
            std::visit([&](auto field) { return static_cast<double>(r.*field); }, figure.field);
    return page;
}

void recall(const Notes::Page& notes) {
    Record r;
    for (const Figure& figure : Figures)
        if (const auto found = notes.find(figure.key); found != notes.end())
            std::visit([&](auto field) { r.*field = static_cast<std::decay_t<decltype(r.*field)>>(found->second); },
                       figure.field);
    record() = r;
}

std::string summary() {
    quietUntil(now());
    const Record r = settled();
    std::string line;
    for (const Figure& figure : Figures) {
        if (!figure.printed) continue;
        const std::string value = std::visit(
            [&](auto field) {
                if constexpr (std::is_same_v<std::decay_t<decltype(r.*field)>, double>)
                    return fmt::format("{:.0f}", r.*field);
                else
                    return fmt::format("{}", r.*field);
            },
            figure.field);
        line += fmt::format("{}\"{}\":{}", line.empty() ? "{" : ",", figure.key, value);
    }
    return line + "}";
}

} // namespace Play::Journal
