// How far the player has come with a build location, a dish or a member of staff.
#pragma once

#include <string>

#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/config/CfgFood.h"
#include "GameSim/management/config/CfgRole.h"

namespace GameSim {

namespace BuildGradeState {
bool isOwned(const std::string& buildId, int idx);
bool isUsing(const std::string& buildId, int idx);
/// The smallest int when the location owns none.
int maxGradeOwned(const std::string& buildId);
/// Those that the build table knows.
std::vector<const CfgBuildItem::Grade*> ownedGrades(const std::string& buildId);
/// Whether any owned grade of the location, in use or not, lists the article.
bool ownsArticle(const std::string& buildId, const std::string& articleId);
} // namespace BuildGradeState

namespace FoodState {
struct Ret {
    enum class Type { Locked, Empty, Upgradeable, MaxGrade };

    const CfgFood::Item* cfgItem = nullptr;
    Type type = Type::Empty;
    /// Null before the dish is learned.
    const CfgFood::GradeItem* cfgCurrent = nullptr;
    /// Null at the last grade.
    const CfgFood::GradeItem* cfgNext = nullptr;
};
Ret get(const std::string& foodId);
} // namespace FoodState

struct RoleGradeState {
    enum class Type { Empty, Upgradeable, MaxGrade };

    static RoleGradeState get(const std::string& roleId);

    Type type = Type::Empty;
    /// Null before the role is hired.
    const CfgRoleGrade::Item* cfgCurrent = nullptr;
    /// Null at the last grade.
    const CfgRoleGrade::Item* cfgNext = nullptr;
};

} // namespace GameSim
