// The tables of things: articles, build locations with their grades, and obstacles.
#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/core/Math.h"
#include "GameSim/management/config/ArticleType.h"
#include "Ox/table/Record.h"

namespace GameSim {
using namespace Engine;

struct CfgArticleItem {
    std::string id;
    /// The resource path of its template.
    std::string presentaionId;
    /// The footprint, relative to the anchor tile.
    std::vector<Vec2i> tileScope;
    int orientation = 0;
    Vec3 seatPos{0};
    /// The whole row, by column name.
    Ox::Record orgin;
};

struct CfgArticle {
    static CfgArticle& ins() {
        static CfgArticle table;
        return table;
    }

    tsl::ordered_map<std::string, CfgArticleItem> data;
};

struct CfgBuildItem {
    struct Grade {
        /// One for each position of the location.
        std::vector<std::string> articleIds;
        int conditionStoreGrade = 0;
        int costMoney = 0;
        int costMoney2 = 0;
        int scoreArticle = 0;

        bool lists(const std::string& articleId) const { return std::ranges::count(articleIds, articleId) > 0; }
    };

    PlaceLayer layer = PlaceLayer::Floor_1;
    AlignmentType alignmentType = AlignmentType::TileCenter;
    std::string appearAnim;
    std::vector<Grade> grade;
};

namespace CfgBuild {
/// By location id, such as "Hall/CashierDesk".
inline tsl::ordered_map<std::string, CfgBuildItem> data;
} // namespace CfgBuild

struct CfgBuildLocItem {
    std::string id;
    std::vector<Vec3> posList;
    const CfgBuildItem* build = nullptr;

    const CfgBuildItem::Grade& grade(int idx) const { return build->grade.at(static_cast<size_t>(idx)); }
    int gradeCount() const { return static_cast<int>(build->grade.size()); }
};

/// Read anew at every entry of the scene, so a location's address holds for one visit.
namespace CfgBuildLoc {
inline tsl::ordered_map<std::string, CfgBuildLocItem> data;
inline tsl::ordered_map<std::string, std::vector<const CfgBuildLocItem*>> classification;
} // namespace CfgBuildLoc

namespace CfgObstacle {
struct CfgItem {
    std::string id;
    Vec2 pos{0};
    std::string articleId;
    int costMoney = 0;
};
inline tsl::ordered_map<std::string, CfgItem> data;
} // namespace CfgObstacle

} // namespace GameSim
