// An article is anything in the restaurant that is not a person: floors, walls, furniture, devices, obstacles.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Engine.h"
#include "GameSim/management/config/ArticleType.h"
#include "GameSim/world/map/OccupiedTile.h"

namespace GameSim {
using namespace Engine;

struct Food;
class UiFoodTake;
class UiMakeFoodProgress;
class UiTipObstacleRemove;
struct CfgBuildLocItem;
struct ComDiningTable;
namespace CfgObstacle {
struct CfgItem;
}

struct ComMakeFood {
    enum class State { Nonworking, Working, Completed };

    /// Food ids. The first is being cooked, or is waiting for a counter.
    std::deque<std::string> queue;
    State state = State::Nonworking;
};

struct ComFoodWorktop {
    static constexpr int SlotCount = 2;

    bool holdsFood() const;

    std::array<Ref<Food>, SlotCount> food;
};

struct ArticleData {
    std::string id;
    ArticleType type = ArticleType::None;
    /// Null for obstacles and for the articles that the scene carries.
    const CfgBuildLocItem* cfgBuildLocItem = nullptr;
    /// Set for obstacles alone.
    const CfgObstacle::CfgItem* obstacleCfg = nullptr;
    ComOccupiedTile occupiedTile;
    std::unique_ptr<ComDiningTable> dineTable;
    std::unique_ptr<ComMakeFood> makeFood;
    std::unique_ptr<ComFoodWorktop> foodWorktop;
    /// The row's "CustomData".
    std::unordered_map<std::string, std::string> userData;
};

struct ArticlePresentation {
    NodeRef root;
    /// Its rectangle is the drawn area.
    NodeRef main;
    int orientation = 0;

    // What stands over it in the bubble layer, each none until first shown.
    Ref<UiMakeFoodProgress> makeFoodProgress;
    std::array<Ref<UiFoodTake>, ComFoodWorktop::SlotCount> foodTake;
    Ref<UiTipObstacleRemove> obstacleRemove;
};

/// Owned by its view, so a handle to it dies at the end of the frame in which it is removed.
struct Article : Component {
    Article();
    ~Article() override;

    Vec2 position() const { return Vec2(presentation.root->position()); }
    /// The centre of the drawn area, in the space of the view's parent.
    Vec2 center() const;

    ArticleData data;
    ArticlePresentation presentation;
};

using Articles = std::vector<Ref<Article>>;

namespace ArticleMgr {
/// Every placed article, in the order of placement.
inline Articles data;

// The first match, or none.
Ref<Article> findByPrefix(std::string_view idPrefix);
Ref<Article> findByType(ArticleType type);
Articles at(const CfgBuildLocItem& loc);
} // namespace ArticleMgr

} // namespace GameSim
