// Touches on the open part of the restaurant screen: a drag pans the world, a tap goes to what lies under it.
#pragma once

#include "GameSim/world/roles/RoleClick.h"
#include "GameSim/world/scene/View.h"

#include "Engine/ui/Pointer.h"

namespace GameSim {

class UiTouch {
public:
    /// One a scene entry, made by the restaurant's start.
    static UiTouch* ins;

    void init();

    void onPointerDown(const Engine::PointerEvent& eventData);
    void onBeginDrag(const Engine::PointerEvent& eventData);
    void onDrag(const Engine::PointerEvent& eventData);
    void onEndDrag(const Engine::PointerEvent& eventData);
    void onPointerUp(const Engine::PointerEvent& eventData);
    /// A line of the log: where a tap fell in the world, where the view stood, and the cell.
    void printClickInfo(Vec2 posWorld) const;

    /// The space in which drags are measured.
    Engine::NodeRef rtUi;
    /// Where the pointer went down, in `rtUi`.
    Vec2 pos{0};
    DragMgr dragMgr;
    bool isDrag = false;
    DragLimit dragLimit;
    /// The member of staff that a tap on the ground sends.
    RoleClick roleClick;

private:
    /// Measures the drag from where the pointer went down, in canvas world space.
    void beginPan(Vec2 pressPosition);
};

} // namespace GameSim
