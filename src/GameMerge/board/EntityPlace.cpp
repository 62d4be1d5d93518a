/*
 * Keeps the link between item and cell the same on both sides, and sets it before the view moves,
 * so the board's data is already right while a tween still runs.
 */
#include "GameMerge/board/EntityPlace.h"

#include "Engine/tween/Tween.h"
#include "GameMerge/emit/UiEntityCd.h"

namespace GameMerge {

void EntityPlace::bind(const EntityPtr& e, Cell& cell) {
    if (e->cell) e->cell->entity = nullptr;
    // The target must be empty or hold this same item: an earlier occupant's own `cell` is not
    // reset here.
    e->cell = &cell;
    cell.entity = e;
}

void EntityPlace::unbind(const EntityPtr& e) {
    if (e->cell) e->cell->entity = nullptr;
    e->cell = nullptr;
}

void EntityPlace::exe2(const EntityPtr& e, Cell& cell) {
    bind(e, cell);
    if (const Engine::NodeRef& view = e->presentation.root)
        Engine::moveTo(view, cell.presentation.localPos, MoveSeconds);
}

void EntityPlace::exeInstant(const EntityPtr& e, Cell& cell) {
    bind(e, cell);
    if (const Engine::NodeRef& view = e->presentation.root) view->setPosition(cell.presentation.localPos);
}

void EntityPool::destroy(const EntityPtr& e) {
    EntityPlace::unbind(e);
    EntityPresentation& view = e->presentation;
    if (view.root) {
        // Tweens go first, while the nodes they act on still stand.
        Engine::killTweens(view.root);
        if (view.main) Engine::killTweens(view.main);
        view.root->destroy();
    }
    if (view.cd) view.cd->stopCd();
}

} // namespace GameMerge
