// What the player has in mind across the three modes: when it last got on, what it is short of, and when each
// chore is due again. It outlives the scenes, since each scene gets a bot of its own.
#pragma once

#include <string_view>

#include "play/bots/Notes.h"

namespace Play::Plan {

enum class Chore { SignIn, Upgrades, Tasks, TaskWay, Persuade, NewDishes, Hires, Count };

/// Something bought or a task received: the player is getting on.
void progressed();
/// A task received, which may open the panels that were shut; only the main one ends the saving for it.
void taskReceived(bool main);
/// The main task asks for something that costs: nothing else is bought with coins until it is received.
void saveForTask();
/// What the task's panel showed it to cost: once the coins reach it, its way is taken again at once.
void savingFor(int coins);
bool savedEnough(int coins);
void stopSaving();
/// Also true while a new main task has not been read yet, since it may ask for the coins at hand.
bool saving();
/// A new main task is read as soon as its panel opens: whether it shows a way decides where the coins go.
bool taskUnread();
void taskRead();
/// The main task shows no way to a panel, so that what the look over the upgrades finds is what meets it. Once the
/// player has long been held up by such a task, a staff member's training within the restaurant's grade that the
/// coins do not reach yet is kept for, before the dishes' finer grades.
void taskShowsNoWay();
bool stuckOnTaskWithoutWay();
void wantTraining(bool wanted);
bool trainingWanted();
/// A panel that the game keeps shut until a later task: it is not tried again before the next task is received, or
/// for a while, since what stood in its way may have been something else.
void shut(std::string_view panel);
bool isShut(std::string_view panel);
/// Something that a tap on it was refused: it is passed over until the next purchase or task.
void refuse(std::string_view what);
bool wasRefused(std::string_view what);
void forgetRefusals();
/// Seconds of play since the player last got on, or since it came back to the restaurant.
double quietFor();
/// Back in the restaurant: after a trip the upgrades are due at once.
void cameBack();

/// A dish waits for recipes, which only the merge board pays.
void wantRecipes();
bool recipesWanted();
/// The merge board is on its way: the wish stands again only when a dish asks again.
void recipesSought();

/// Where the last trip out of the restaurant went: the merge board or a level.
void tripTaken(bool toBoard);
bool lastTripWasToBoard();
/// Whether the player is out on a trip from the restaurant or the world map, and so has somewhere to go back to.
bool onTrip();
void leftRestaurant();
void leftMap();

/// No level could be entered: the player leaves them alone for a while.
void restLevels();
bool levelsResting();

/// The shop marked something, but nothing finer than what stands: it is not opened again until the coins change.
void shopSeen(int coins);
bool shopSeenAt(int coins);

/// What a player would remember of all this after a restart, with times as seconds of play.
Notes::Page notes();
/// Takes the notes up again as the game comes back: the player has just come back, and all its chores are due.
void recall(const Notes::Page& notes);

/// Whether the chore is due, at most once in `everySeconds`; a due chore counts as done.
bool due(Chore chore, double everySeconds);
/// The same, leaving the chore to be done.
bool isDue(Chore chore, double everySeconds);
/// The chore is due at the next look, as something else was done in its place.
void dueNow(Chore chore);

} // namespace Play::Plan
