// The store grade: three scores, summed over everything the player has bought, against the table's thresholds.
#pragma once

namespace GameSim {

namespace StoreGradeCalc {
/// The last one computed.
inline int grade = 0;

int calcScoreArticle();
int calcScoreFood();
int calcScoreEmployee();
int exe(int scoreArticle, int scoreFood, int scoreEmployee);
} // namespace StoreGradeCalc

namespace StoreGradeUpdater {
/// As of the last update; the grade is -1 before the first.
inline int grade = -1;
inline int scoreArticle = 0;
inline int scoreFood = 0;
inline int scoreEmployee = 0;

/// True when the grade changed.
bool update();
} // namespace StoreGradeUpdater

} // namespace GameSim
