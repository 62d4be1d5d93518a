// An article is anything in the restaurant that is not a person: floors, walls, furniture, devices, obstacles.
#pragma once

#include <any>
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Engine.h"
#include "GameSim/management/config/ArticleType.h"

namespace GameSim {
using namespace Engine;

struct Food;
struct ComDiningTable;
struct CfgBuildLocItem;
class ComOccupiedTile;

/// The queue of a cooking device.
struct ComMakeFood {
    enum class State { Nonworking, Working, Completed };

    /// Food ids. The first is being cooked, or is waiting for a counter.
    std::deque<std::string> queue;
    State state = State::Nonworking;
    /// Runs while `Working`; a chef at the device sets its time scale, and the cooking bar shows it.
    Tween countdown;
};

/// The two slots of a serving counter.
struct ComFoodWorktop {
    static constexpr int SlotCount = 2;

    bool holdsFood() const;

    /// None in a free slot.
    std::array<Ref<Food>, SlotCount> food;
};

struct ArticleData {
    std::string id;
    ArticleType type = ArticleType::None;
    /// Null for obstacles and for the articles that the scene carries.
    const CfgBuildLocItem* cfgBuildLocItem = nullptr;
    /// On the view's root; the footprint comes from the article's row.
    Ref<ComOccupiedTile> occupiedTile;
    std::unique_ptr<ComDiningTable> dineTable;
    std::unique_ptr<ComMakeFood> makeFood;
    std::unique_ptr<ComFoodWorktop> foodWorktop;
    /// The row's "CustomData" as texts, and by the keys below what belongs to the article: its obstacle row, and the
    /// views over it as `NodeRef`s, which go when it goes.
    std::unordered_map<std::string, std::any> userData;
};

/// Keys of `ArticleData::userData`.
namespace ArticleUserData {
constexpr std::string_view ObstacleCfg = "ObstacleCfg";
constexpr std::string_view ObstacleRemoveUi = "ObstacleRemoveUi";
constexpr std::string_view MakeFoodProgressUi = "MakeFoodProgressUi";
/// Followed by the slot index.
constexpr std::string_view FoodTakeUi = "FoodTakeUi";
} // namespace ArticleUserData

struct ArticlePresentation {
    /// Named "Article#" and the article id.
    NodeRef root;
    /// Its rectangle is the drawn area.
    NodeRef main;
    int orientation = 0;
};

/// Owned by its view, so a handle to it dies at the end of the frame in which the view is destroyed.
struct Article : Component {
    Article();
    ~Article() override;

    /// The centre of the drawn area, in the space of the view's parent.
    Vec3 center() const;

    ArticleData data;
    ArticlePresentation presentation;
};

using Articles = std::vector<Ref<Article>>;

namespace ArticleMgr {
/// Every placed article, built, adopted or obstacle, in the order of placement.
inline Articles data;

/// Those that stand for a grade of the location, in placement order.
Articles at(const CfgBuildLocItem& loc);
} // namespace ArticleMgr

} // namespace GameSim
