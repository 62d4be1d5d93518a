// Furnishing a build location: the preview of a grade, building it, and replacing what stands there.
#pragma once

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/state/Refusal.h"

namespace GameSim {

class BuildIndicate {
public:
    /// Highlights what stands at the location or, where nothing does, shows the articles of the grade.
    void exe(const CfgBuildLocItem& loc, int idx);
    /// Ends the preview without building.
    void recover();

    /// Views only: they are not listed and block no tile.
    Articles articlesNew;
    Articles articlesOld;
};

// Both show their own refusals, and return false after one.
namespace ArticleBuild {
bool exe(const CfgBuildLocItem& loc, int idx, const Articles& articlesNew);
/// Builds a grade that passes `BuildConditionTest`, and pays only if that succeeds.
bool buy(const CfgBuildLocItem& loc, int idx, const Articles& articlesNew);
} // namespace ArticleBuild

namespace ArticleReplace {
bool exe(const CfgBuildLocItem& loc, int idx);
} // namespace ArticleReplace

namespace BuildConditionTest {
Refusal refusal(const CfgBuildItem::Grade& grade);
bool test(const CfgBuildItem::Grade& grade);
/// Whether any grade that is not yet owned can be bought now.
bool test();
} // namespace BuildConditionTest

} // namespace GameSim
