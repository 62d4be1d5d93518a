#include "play/bots/Plan.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "Engine/core/Time.h"

namespace Play::Plan {
namespace {

/// A panel that would not open is tried again after this, task or no task.
constexpr double ShutSeconds = 300;
/// Long enough for stamina to come back for a level.
constexpr double LevelRestSeconds = 600;
/// A main task that has stood this long, in seconds of play, holds the player up: everyday ones go in minutes.
constexpr double StuckOnTaskSeconds = 1800;

struct State {
    double lastProgress = 0;
    bool recipesWanted = false;
    bool saving = false;
    bool taskUnread = false;
    std::optional<int> savingFor;
    bool taskWithoutWay = false;
    double mainTaskSince = 0;
    bool trainingWanted = false;
    bool lastTripToBoard = false;
    bool onTrip = false;
    double levelsRestUntil = -1;
    std::optional<int> shopSeenCoins;
    std::map<std::string, double, std::less<>> shutPanels;
    std::set<std::string, std::less<>> refused;
    std::array<double, static_cast<size_t>(Chore::Count)> lastDone = [] {
        std::array<double, static_cast<size_t>(Chore::Count)> never{};
        never.fill(-1e9);
        return never;
    }();
};

State& state() {
    static State kept;
    return kept;
}

double now() { return Engine::Time::elapsed(); }

} // namespace

void progressed() { state().lastProgress = now(); }
void taskReceived(bool main) {
    progressed();
    // Receiving one often finishes another.
    dueNow(Chore::Tasks);
    state().shutPanels.clear();
    state().refused.clear();
    if (!main) return;
    state().saving = false;
    state().taskUnread = true;
    state().taskWithoutWay = false;
    state().mainTaskSince = now();
    state().trainingWanted = false;
    // The next main task's way is looked at at once, before the coins go elsewhere.
    dueNow(Chore::TaskWay);
    // A task that shows no way, such as staff to train, is met by what the look over the upgrades finds.
    dueNow(Chore::Upgrades);
}

void saveForTask() {
    state().saving = true;
    state().savingFor.reset();
}
void savingFor(int coins) { state().savingFor = coins; }
bool savedEnough(int coins) { return state().saving && state().savingFor && *state().savingFor <= coins; }
void stopSaving() { state().saving = false; }
bool saving() { return state().saving || state().taskUnread; }
bool taskUnread() { return state().taskUnread; }
void taskRead() { state().taskUnread = false; }

void taskShowsNoWay() { state().taskWithoutWay = true; }
bool stuckOnTaskWithoutWay() { return state().taskWithoutWay && now() - state().mainTaskSince >= StuckOnTaskSeconds; }
void wantTraining(bool wanted) { state().trainingWanted = wanted; }
bool trainingWanted() { return state().trainingWanted; }

void shut(std::string_view panel) { state().shutPanels.insert_or_assign(std::string(panel), now() + ShutSeconds); }
bool isShut(std::string_view panel) {
    const auto found = state().shutPanels.find(panel);
    return found != state().shutPanels.end() && now() < found->second;
}

void refuse(std::string_view what) { state().refused.emplace(what); }
bool wasRefused(std::string_view what) { return state().refused.contains(what); }
void forgetRefusals() { state().refused.clear(); }

double quietFor() { return now() - state().lastProgress; }
void cameBack() {
    state().lastProgress = std::max(state().lastProgress, now());
    // What the trip paid, coins or recipes, may reach an upgrade: they are looked over first.
    if (state().onTrip) dueNow(Chore::Upgrades);
    state().onTrip = false;
}

void wantRecipes() { state().recipesWanted = true; }
bool recipesWanted() { return state().recipesWanted; }
void recipesSought() { state().recipesWanted = false; }

void tripTaken(bool toBoard) { state().lastTripToBoard = toBoard; }
void leftRestaurant() { state().onTrip = true; }
void leftMap() { state().onTrip = true; }

bool onTrip() { return state().onTrip; }
bool lastTripWasToBoard() { return state().lastTripToBoard; }

void restLevels() { state().levelsRestUntil = now() + LevelRestSeconds; }
bool levelsResting() { return now() < state().levelsRestUntil; }

void shopSeen(int coins) { state().shopSeenCoins = coins; }
bool shopSeenAt(int coins) { return state().shopSeenCoins == coins; }

Notes::Page notes() {
    const State& s = state();
    Notes::Page page{{"recipes_wanted", s.recipesWanted},
                     {"saving", s.saving},
                     {"task_unread", s.taskUnread},
                     {"task_without_way", s.taskWithoutWay},
                     {"main_task_for_s", now() - s.mainTaskSince},
                     {"training_wanted", s.trainingWanted},
                     {"last_trip_to_board", s.lastTripToBoard}};
    if (s.savingFor) page.emplace("saving_for", *s.savingFor);
    for (const auto& [panel, until] : s.shutPanels)
        if (now() < until) page.emplace("shut_for_s." + panel, until - now());
    return page;
}

void recall(const Notes::Page& notes) {
    // What the time away changes is not kept: where people stand, the coins, the stamina, and what each chore found.
    // The game starts again at its title, not on a trip.
    State s;
    const auto flag = [&](std::string_view key) {
        const auto found = notes.find(key);
        return found != notes.end() && found->second != 0;
    };
    s.lastProgress = now();
    s.recipesWanted = flag("recipes_wanted");
    s.saving = flag("saving");
    s.taskUnread = flag("task_unread");
    s.taskWithoutWay = flag("task_without_way");
    s.trainingWanted = flag("training_wanted");
    s.lastTripToBoard = flag("last_trip_to_board");
    if (const auto found = notes.find("main_task_for_s"); found != notes.end()) s.mainTaskSince = now() - found->second;
    if (const auto found = notes.find("saving_for"); found != notes.end())
        s.savingFor = static_cast<int>(found->second);
    constexpr std::string_view Shut = "shut_for_s.";
    for (const auto& [key, seconds] : notes)
        if (key.starts_with(Shut)) s.shutPanels.emplace(key.substr(Shut.size()), now() + seconds);
    state() = std::move(s);
}

void dueNow(Chore chore) { state().lastDone.at(static_cast<size_t>(chore)) = -1e9; }

bool isDue(Chore chore, double everySeconds) {
    return now() - state().lastDone.at(static_cast<size_t>(chore)) >= everySeconds;
}

bool due(Chore chore, double everySeconds) {
    if (!isDue(chore, everySeconds)) return false;
    state().lastDone.at(static_cast<size_t>(chore)) = now();
    return true;
}

} // namespace Play::Plan
