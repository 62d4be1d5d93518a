// Furnishing a build location: the preview of a grade, building it, and replacing what stands there.
#pragma once

#include "GameSim/management/articles/Article.h"
#include "GameSim/management/config/CfgArticle.h"
#include "GameSim/management/state/Refusal.h"

namespace GameSim {

/// One for each open build dialog.
class BuildIndicate {
public:
    /// Highlights what stands at the location or, where nothing does, shows the articles of the grade.
    void exe(const CfgBuildLocItem& loc, int idx);
    /// Ends the preview without building.
    void recover();

    const CfgBuildLocItem* cfgBuildLocItem = nullptr;
    /// Views only: they are not listed and block no tile.
    Articles articlesNew;
    Articles articlesOld;
};

// Both tell the player why they refuse, and then return false.
namespace ArticleBuild {
bool exe(const CfgBuildLocItem& loc, int idx, const Articles& articlesNew);
} // namespace ArticleBuild

namespace ArticleReplace {
bool exe(const CfgBuildLocItem& loc, int idx);
} // namespace ArticleReplace

namespace BuildConditionTest {
/// The first of coins, gems and store grade that falls short.
Refusal refusal(const CfgBuildItem::Grade& grade);
bool test(const CfgBuildItem::Grade& grade);
/// Whether any grade that is not yet owned can be bought now.
bool test();
} // namespace BuildConditionTest

} // namespace GameSim
