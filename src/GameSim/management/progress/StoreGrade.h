// The restaurant's grade, which gates what may be bought: it rises when the scores of its furniture, its dishes and
// its staff all reach the thresholds of the next row of the store grade table.
#pragma once

#include "Engine/core/Ref.h"

namespace GameSim {

namespace StoreGradeCalc {

/// The grade last worked out from the scores of articles, dishes and staff; 0 until then.
inline int grade = 0;

/// Every owned grade of every location counts, not only the one in use.
int calcScoreArticle();
/// Each learned dish counts its grades up to the one it has.
int calcScoreFood();
/// Each hired role counts its grades up to the one it has.
int calcScoreEmployee();
/// The highest row of the table reached by all three scores, counting up from row 1 and stopping at the first row
/// that is missed. Also kept in `grade`.
int exe(int scoreArticle, int scoreFood, int scoreEmployee);

} // namespace StoreGradeCalc

namespace StoreGradeUpdater {

/// The grade and scores of the last update; -1 at first, so that the first update of the game counts as a change.
inline int grade = -1;
inline int scoreArticle = 0;
inline int scoreFood = 0;
inline int scoreEmployee = 0;

/// Set by the restaurant's interface: shows a new grade on the HUD and on the attraction bubble.
inline Engine::Action onChanged;

/// Works the scores and grade out again. On a new grade the attraction takes the maximum and recovery period of the
/// grade's row, and a grade risen since the last update is heard. True when the grade changed.
bool update();

} // namespace StoreGradeUpdater

} // namespace GameSim
