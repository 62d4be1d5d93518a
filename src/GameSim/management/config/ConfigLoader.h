// Fills the restaurant's tables: the files once per process, the scene's nodes at every entry.
#pragma once

#include <string>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Node.h"

namespace Ox {
class Workbook;
}

namespace GameSim {
using namespace Engine;

namespace ConfigLoader {
/// Where the scene carries its fixed points, spawn points, build locations and obstacle positions.
constexpr const char* CfgNodePath = "Canvas/World/Cfg";

/// Set once the file tables were read, or tried.
inline bool flag = false;
/// The files under "config/game_sim/": read once per process.
void loadTable();
/// The walk map from the scene, then the file tables, then the scene's nodes.
void load();
/// Reads `CfgNodePath`, at every entry of the scene. Needs the walk map and the file tables.
void loadNode();
} // namespace ConfigLoader

// One loader a file table, each filling its table from "config/game_sim/".
namespace CfgNarrateLoader {
void exe();
}
namespace CfgArticleLoader {
void exe();
/// A footprint from lines of "Rect: x,y,w,h" and "Point: x,y|x,y".
std::vector<Vec2i> tileScop(const std::string& cell);
} // namespace CfgArticleLoader
namespace CfgRoleLoader {
/// The roles, then their grades.
void exe();
} // namespace CfgRoleLoader
namespace CfgRoleGradeLoader {
void exe(const Ox::Workbook& book);
}
namespace CfgFoodLoader {
void exe();
}
namespace CfgEmployeeLoader {
/// The staff roster is the game's own, not a table's.
void exe();
} // namespace CfgEmployeeLoader
namespace CfgCustomerUnlockLoader {
void exe();
}
namespace CfgBuildLoader {
void exe();
}
namespace CfgObstacleLoader {
void exe();
}
namespace CfgGeneralLoader {
/// The litter's cap and pace, and the last match-three level the restaurant offers.
void exe();
} // namespace CfgGeneralLoader
namespace CfgStoreGradeLoader {
void exe();
}
namespace CfgAutoIncomeLoader {
void exe();
}

// One loader a group of the scene's configuration nodes, each given the node `ConfigLoader::CfgNodePath`.
namespace CfgLocLoader {
/// The walk-graph vertices of the cashier desk and of the reminder spot; the walk map must stand.
void exe(const NodeRef& cfg);
} // namespace CfgLocLoader
namespace CfgBornPointLoader {
void exe(const NodeRef& cfg);
}
namespace CfgBuildLocLoader {
/// Attaches each location to its row of build.xml, which must be loaded.
void exe(const NodeRef& cfg);
} // namespace CfgBuildLocLoader
namespace CfgObstacleLocLoader {
/// Places the rows of obstacle.xml, which must be loaded.
void exe(const NodeRef& cfg);
} // namespace CfgObstacleLocLoader

} // namespace GameSim
