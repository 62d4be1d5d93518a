/*
 * Runs the three table loaders behind a flag that is set before the first of them starts.
 */
#include "GameMerge/config/CfgLoader.h"

#include "GameMerge/config/CfgEntity.h"
#include "GameMerge/config/CfgGoal.h"
#include "GameMerge/config/CfgShop.h"

namespace GameMerge {

void CfgLoader::exe() {
    if (isInit) return;
    isInit = true;
    CfgEntityLoader::exe();
    CfgShopLoader::exe();
    CfgGoalLoader::exe();
}

} // namespace GameMerge
