/*
 * Brings the ticks in line with the goals on show by walking the board's items. The tick is looked
 * up by name on each view, so no list of ticks is kept and a repeated refresh adds no second one.
 */
#include "GameMerge/goal/EntityCompleteFlag.h"

#include <algorithm>

#include "GameMerge/board/MapQuery.h"
#include "GameMerge/scene/EntityPrefab.h"
#include "GameMerge/ui/UiMain.h"

namespace GameMerge {
namespace {

/// Where the tick stands on an item's view: its lower right.
constexpr Engine::Vec2 TickPos{30, -30};

} // namespace

void EntityCompleteFlag::refresh() {
    MapTraversal::allEntities([](const EntityPtr& e) {
        const Engine::NodeRef& view = e->presentation.root;
        if (!view) return;
        const Engine::NodeRef tick = view->tryFind(FlagName);
        if (!isGoal(e)) {
            if (tick) tick->detachAndDestroy();
            return;
        }
        if (tick || !EntityPrefab::completeFlag) return;
        const Engine::NodeRef made = EntityPrefab::completeFlag->copy(view);
        made->name = FlagName;
        made->setPosition(TickPos);
    });
}

bool EntityCompleteFlag::isGoal(const EntityPtr& e) {
    // Webbed items get no tick, just as UiGoalItem::entityFly does not take them for a goal.
    if (e->isWebbed()) return false;
    const auto& shown = UiMain::ins().goal.goalItems;
    return std::any_of(shown.begin(), shown.end(),
                       [&](const auto& item) { return item->cfgGoalItem.entity.contains(e->id); });
}

} // namespace GameMerge
