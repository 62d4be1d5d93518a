// How hard each match-three level is: a bot going for the goals and a bot moving at random play it over many seeds,
// each level in processes of its own, and a table shows how often each wins, with what stars and moves to spare.
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "Engine/platform/Files.h"
#include "play/balance/LevelTrial.h"

using namespace Engine;

namespace {

/// Seeds for tuning the levels and seeds for judging them never meet, so that no level is judged on what it was tuned
/// on.
constexpr uint64_t FirstTuningSeed = 1;
constexpr uint64_t FirstReportSeed = 1'000'001;
constexpr int ReportRuns = 40;
constexpr int ShortRuns = 3;
/// Longer than any level takes, for an attempt that never ends.
constexpr double MostSecondsPerAttempt = 900;
/// The size of a phone's screen, so that the board is laid out as a player sees it.
constexpr Vec2i ScreenPixels{1080, 2340};

/// What a level should be, by its number.
struct Band {
    int lastLevel;
    double lowest, highest;
};
constexpr Band Bands[] = {{10, 0.90, 1.0}, {60, 0.50, 0.95}, {1'000, 0.25, 0.80}};
/// The random bot is clearly worse when it wins at most this share of what the goal bot wins.
constexpr double RandomShareOfGoalWins = 0.6;
/// The first levels, each bringing in a special piece on a plain board, are meant to be won by anyone, so there the
/// random bot is clearly worse when it earns at most this share of the goal bot's stars an attempt.
constexpr int FirstTimeLevels = 5;
constexpr double RandomShareOfGoalStars = 0.75;
/// A level is hard when the goal bot's win rate lies in this lowest share of its band; more hard levels than this
/// in a row, with no easier one between, are too many.
constexpr double HardShareOfBand = 1.0 / 3;
constexpr int MostHardInARow = 3;

struct Bot {
    std::string_view name;
    Play::GameBot::Aim aim;
};
constexpr Bot Bots[] = {{"goal", Play::GameBot::Aim::Goals}, {"random", Play::GameBot::Aim::Anything}};

struct Job {
    std::string level;
    const Bot* bot;
    std::vector<uint64_t> seeds;
    std::filesystem::path output;
};

/// Where the quick levels for tests and scripts are, from the campaign's own folder.
constexpr std::string_view TestLevelFolder = "../level_test/";

/// "031-035,040,mech_portal" as its level ids: numbers name campaign levels, words the test levels.
std::vector<std::string> parseLevels(const std::string& text) {
    std::vector<std::string> levels;
    for (const std::string& part : split(text, ',')) {
        if (!part.empty() && std::isalpha(static_cast<unsigned char>(part.front()))) {
            levels.push_back(std::string(TestLevelFolder) + part);
            continue;
        }
        const std::vector<std::string> ends = split(part, '-');
        const auto first = tryParseInt(ends.front()), last = tryParseInt(ends.back());
        if (ends.size() > 2 || !first || !last || *first > *last) throw CLI::ValidationError("--levels", part);
        for (int level = *first; level <= *last; ++level) levels.push_back(fmt::format("{:03}", level));
    }
    return levels;
}

std::filesystem::path makeFolder(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for " + name);
    return pattern;
}

/// In the child process: the game on a data folder of its own, one line an attempt.
int runJob(const Job& job) {
    const std::filesystem::path data = makeFolder("bistro-balance");
    std::ofstream out(job.output);
    int code = 0;
    try {
        Play::Setup setup;
        setup.game.scene = "Fixture";
        // A level named here has the game install what a level needs before the first scene starts.
        setup.game.level = job.level;
        setup.game.dataFolder = data.string();
        setup.game.size = ScreenPixels;
        Play::Driver game(setup);
        Play::warmUp(game, job.level, MostSecondsPerAttempt);
        for (const uint64_t seed : job.seeds) {
            const Play::Attempt attempt =
                Play::attemptLevel(game, job.level, job.bot->aim, seed, MostSecondsPerAttempt);
            out << static_cast<int>(attempt.end) << ' ' << attempt.stars << ' ' << attempt.movesLeft << ' '
                << attempt.movesGiven << ' ' << attempt.score << '\n';
        }
    } catch (const std::exception& error) {
        out << "error " << error.what() << '\n';
        code = 1;
    }
    out.close();
    std::filesystem::remove_all(data);
    return code;
}

/// Runs every job in a child process, at most `parallel` at once.
void runAll(std::vector<Job>& jobs, int parallel) {
    size_t next = 0, running = 0, done = 0;
    while (done < jobs.size()) {
        while (running < static_cast<size_t>(parallel) && next < jobs.size()) {
            std::cout.flush();
            const pid_t child = fork();
            if (child < 0) throw std::runtime_error("cannot start a process");
            if (child == 0) _exit(runJob(jobs[next]));
            ++next, ++running;
        }
        int status = 0;
        if (wait(&status) < 0) throw std::runtime_error("lost a process");
        --running, ++done;
        if (isatty(STDERR_FILENO)) fmt::print(stderr, "\r{} of {} played", done, jobs.size());
    }
    if (isatty(STDERR_FILENO)) fmt::print(stderr, "\n");
}

struct Tally {
    int attempts = 0, wins = 0, stuck = 0, movesGiven = 0;
    int stars[4] = {};
    long movesLeftOnWins = 0;
    std::string error;

    double winRate() const { return attempts ? static_cast<double>(wins) / attempts : 0; }
    double meanMovesLeft() const { return wins ? static_cast<double>(movesLeftOnWins) / wins : 0; }
    /// Stars an attempt, a loss earning none.
    double meanStars() const {
        return attempts ? static_cast<double>(stars[1] + 2 * stars[2] + 3 * stars[3]) / attempts : 0;
    }
};

Tally readTally(const std::filesystem::path& file) {
    Tally tally;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("error")) {
            tally.error = line.substr(line.find(' ') + 1);
            continue;
        }
        std::istringstream fields(line);
        int end = 0, stars = 0, left = 0;
        fields >> end >> stars >> left >> tally.movesGiven;
        ++tally.attempts;
        if (static_cast<Play::Attempt::End>(end) == Play::Attempt::End::Won) {
            ++tally.wins;
            ++tally.stars[std::clamp(stars, 0, 3)];
            tally.movesLeftOnWins += left;
        }
        if (static_cast<Play::Attempt::End>(end) == Play::Attempt::End::Stuck) ++tally.stuck;
    }
    if (tally.attempts == 0 && tally.error.empty()) tally.error = "the process ended before its first attempt";
    return tally;
}

/// None for a test level, which is made for a script and not for a player.
const Band* bandOf(const std::string& level) {
    const std::optional<int> number = tryParseInt(level);
    if (!number) return nullptr;
    for (const Band& band : Bands)
        if (*number <= band.lastLevel) return &band;
    return &std::end(Bands)[-1];
}

std::string cells(const Tally& tally) {
    return fmt::format("{:>4.0f} % {:>3} {:>3} {:>3} {:>5.1f} {:>5.2f}", 100 * tally.winRate(), tally.stars[1],
                       tally.stars[2], tally.stars[3], tally.meanMovesLeft(), tally.meanStars());
}

bool byStars(const std::string& level) {
    const std::optional<int> number = tryParseInt(level);
    return number && *number <= FirstTimeLevels;
}

/// Whether the random bot does about as well as the goal bot: by stars on the first levels, by wins elsewhere.
bool randomClose(const std::string& level, const Tally& goal, const Tally& random) {
    if (byStars(level)) return random.meanStars() > RandomShareOfGoalStars * goal.meanStars();
    return goal.wins > 0 && random.winRate() > RandomShareOfGoalWins * goal.winRate();
}

bool isHard(const Band& band, const Tally& goal) {
    return goal.winRate() < band.lowest + HardShareOfBand * (band.highest - band.lowest);
}

/// Hard levels one after another, by the first and the last of them.
struct HardRun {
    std::string first, last;
    int length = 0;
};

/// Prints the table; returns whether every attempt could be played.
bool report(const std::vector<std::string>& levels,
            const std::map<std::pair<std::string, std::string_view>, Tally>& tallies) {
    fmt::print(
        "level moves |  goal: won   1*  2*  3*  left stars | random: won   1*  2*  3*  left stars | outside the aim\n");
    bool played = true;
    int stars[4] = {};
    int outside = 0, hardLevels = 0, randomCloseLevels = 0;
    HardRun run, longest;
    for (const std::string& level : levels) {
        static const Tally none;
        const auto tallyOf = [&](std::string_view bot) {
            const auto found = tallies.find({level, bot});
            return found == tallies.end() ? &none : &found->second;
        };
        const Tally& goal = *tallyOf("goal");
        const Tally& random = *tallyOf("random");
        std::vector<std::string> notes;
        for (const Tally* tally : {&goal, &random}) {
            if (!tally->error.empty()) notes.push_back(tally->error);
            if (tally->stuck) notes.push_back(fmt::format("{} attempts never ended", tally->stuck));
        }
        if (const Band* band = bandOf(level)) {
            if (goal.winRate() < band->lowest) notes.push_back(fmt::format("under {:.0f} %", 100 * band->lowest));
            if (goal.winRate() > band->highest) notes.push_back(fmt::format("over {:.0f} %", 100 * band->highest));
            if (isHard(*band, goal)) {
                ++hardLevels;
                if (run.length++ == 0) run.first = level;
                run.last = level;
                if (run.length > longest.length) longest = run;
                if (run.length > MostHardInARow) notes.push_back(fmt::format("hard {} in a row", run.length));
            } else {
                run = {};
            }
        }
        if (randomClose(level, goal, random)) {
            notes.emplace_back(byStars(level) ? "random bot close by stars" : "random bot close");
            ++randomCloseLevels;
        }
        outside += !notes.empty();
        for (int star = 0; star < 4; ++star) stars[star] += goal.stars[star];
        played = played && goal.error.empty() && random.error.empty() && goal.stuck == 0 && random.stuck == 0;
        fmt::print("{}   {:>3} |        {} |         {} | {}\n", level, goal.movesGiven, cells(goal), cells(random),
                   fmt::join(notes, "; "));
    }
    const bool everyStar = stars[1] > 0 && stars[2] > 0 && stars[3] > 0;
    fmt::print("goal bot's wins with 1, 2 and 3 stars: {} {} {}; {}\n", stars[1], stars[2], stars[3],
               everyStar ? "all three occur" : "not all three occur");
    fmt::print("random bot clearly worse (by stars on levels 1-{}, by wins after): on {} of {} levels\n",
               FirstTimeLevels, levels.size() - randomCloseLevels, levels.size());
    fmt::print("hard levels (goal bot in the lowest third of its band): {}; longest run {}{}; at most {} in a row {}\n",
               hardLevels, longest.length,
               longest.length ? fmt::format(" ({} to {})", longest.first, longest.last) : std::string(), MostHardInARow,
               longest.length <= MostHardInARow ? "holds" : "fails");
    fmt::print("levels outside the aim: {} of {}\n", outside, levels.size());
    return played;
}

} // namespace

int main(int argc, char** argv) try {
    std::string levelText = "001-030";
    std::string seedSet = "report";
    int runs = ReportRuns;
    int parallel = 3;
    bool quick = false;
    bool raw = false;
    std::vector<std::string> botNames{"goal", "random"};
    CLI::App commandLine(
        "Plays match-three levels with a bot going for the goals and a bot moving at random, and "
        "prints how often each wins",
        "bistro-balance");
    commandLine
        .add_option("--levels", levelText,
                    "Level numbers, such as 031-060,075, and test levels by name, such as mech_portal")
        ->capture_default_str();
    commandLine.add_option("--seeds", seedSet, "Seeds to tune on, or seeds to report on")
        ->check(CLI::IsMember({"tuning", "report"}))
        ->capture_default_str();
    commandLine.add_option("--runs", runs, "Attempts a level and bot")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    commandLine.add_option("--jobs", parallel, "Processes at once")->check(CLI::PositiveNumber)->capture_default_str();
    commandLine.add_flag("--short", quick, fmt::format("{} attempts a level and bot", ShortRuns));
    commandLine.add_option("--bots", botNames, "The bots that play")
        ->check(CLI::IsMember({"goal", "random"}))
        ->delimiter(',')
        ->capture_default_str();
    commandLine.add_flag("--raw", raw,
                         "Prints every attempt instead of the table: level, bot, seed, end, stars, moves "
                         "left, moves given and score");
    CLI11_PARSE(commandLine, argc, argv);
    if (quick) runs = ShortRuns;

    const std::vector<std::string> levels = parseLevels(levelText);
    const std::filesystem::path results = makeFolder("bistro-balance-results");
    const uint64_t firstSeed = seedSet == "tuning" ? FirstTuningSeed : FirstReportSeed;
    std::vector<Job> jobs;
    for (const std::string& level : levels)
        for (const Bot& bot : Bots) {
            if (std::ranges::find(botNames, bot.name) == botNames.end()) continue;
            // A test level's id has a folder in it.
            Job job{level, &bot, {}, results / fmt::format("{}-{}.txt", jobs.size(), bot.name)};
            for (int run = 0; run < runs; ++run) job.seeds.push_back(firstSeed + static_cast<uint64_t>(run));
            jobs.push_back(std::move(job));
        }
    runAll(jobs, parallel);

    if (raw) {
        bool played = true;
        for (const Job& job : jobs) {
            std::ifstream in(job.output);
            size_t run = 0;
            for (std::string line; std::getline(in, line); ++run) {
                played = played && !line.starts_with("error");
                fmt::print("{} {} {} {}\n", job.level, job.bot->name, job.seeds.at(std::min(run, job.seeds.size() - 1)),
                           line);
            }
        }
        std::filesystem::remove_all(results);
        return played ? 0 : 1;
    }
    std::map<std::pair<std::string, std::string_view>, Tally> tallies;
    for (const Job& job : jobs) tallies[{job.level, job.bot->name}] = readTally(job.output);
    std::filesystem::remove_all(results);
    return report(levels, tallies) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "bistro-balance: {}\n", error.what());
    return 1;
}
