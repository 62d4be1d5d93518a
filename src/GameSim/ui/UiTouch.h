// Touches on the world: a drag pans it, and a tap goes to litter, an obstacle, a person or the floor.
#pragma once

#include "GameSim/world/presentation/RoleClick.h"
#include "GameSim/world/scene/Widget.h"

namespace GameSim {

class UiTouch : public Component {
public:
    static inline Ref<UiTouch> ins;
    /// Takes over the scene's touch surface and becomes `ins`.
    static void create();

    /// The spot nearest to `pos` that the view can look at without showing the world's edge.
    Vec2 withinLimit(Vec2 pos);

    DragMgr dragMgr;
    RoleClick roleClick;

private:
    void init();
    DragLimit dragLimit() const;
    void onDrag(const PointerEvent& event);
    void onPointerUp(const PointerEvent& event);

    NodeRef scrollRect;
    bool isDrag = false;
};

} // namespace GameSim
