// The restaurant's grade, which gates what may be bought.
#pragma once

namespace GameSim::StoreGradeCalc {

/// The grade last worked out from the scores of articles, dishes and staff; 0 until then.
inline int grade = 0;

} // namespace GameSim::StoreGradeCalc
