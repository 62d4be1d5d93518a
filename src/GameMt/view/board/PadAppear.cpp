/*
 * Moves a pad's view down to a lower layer and starts its fade-in, doing nothing when a needed
 * part is missing.
 */
#include "GameMt/view/board/PadAppear.h"

#include "GameMt/rules/board/Entity.h"
#include "GameMt/rules/board/Map.h"
#include "GameMt/rules/board/MapNode.h"

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"

namespace GameMt {

void PadAppear::exe(Entity& pad) {
    const Engine::NodeRef& view = pad.presentation.root;
    const std::vector<Engine::NodeRef>& lower = MapNode::ins().entityLayersNegative;
    if (!view || !pad.cell || lower.empty()) return;
    view->setActive(true);
    view->setParent(lower.front());
    view->setPosition(pad.cell->presentation.localPos);
    // Set before the tween is made, so the fade runs up from invisible.
    view->alpha = 0;
    Engine::fadeTo(view, 1, fadeSeconds);
}

} // namespace GameMt
