#include "GameMt/rules/feed/PortalSys.h"

#include "GameMt/rules/board/Feeders.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/view/SettleViews.h"

namespace GameMt {

namespace {
std::vector<Entity*> list;
}

const std::vector<Entity*>& PortalSys::update() {
    list.clear();
    for (const std::unique_ptr<Portal>& portal : PortalMgr::ins().data) handleProtal(*portal);
    return list;
}

bool PortalSys::handleProtal(const Portal& portal) {
    if (!portal.cell1 || !portal.cell2) return false;
    Entity* entity = portal.cell1->entity;
    if (!entity || !entity->fall.enabled || portal.cell2->entity) return false;
    EntityCellRelation::unbind(*entity);
    EntityCellRelation::bind(*entity, *portal.cell2);
    list.push_back(entity);
    if (SettleViews::ins().port) SettleViews::ins().port(portal, *entity);
    return true;
}

} // namespace GameMt
