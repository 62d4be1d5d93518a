// Touches on the open part of the restaurant screen: a drag pans the world, a tap goes to what lies under it.
#pragma once

#include "GameSim/world/roles/RoleClick.h"
#include "GameSim/world/scene/View.h"

#include "Engine/ui/Pointer.h"

namespace Engine {
class Animator;
}

namespace GameSim {

/// The mark that shows where a finger lifted. Its "Show" clip ends invisible.
class UiClickAnim {
public:
    /// Takes the child "ClickAnim" of `trans`, the interface root.
    void init(const Engine::NodeRef& trans);
    /// In the space of the interface root.
    void show(Vec3 localPos);

    Engine::NodeRef root;
    Engine::Ref<Engine::Animator> animator;
};

class UiTouch {
public:
    /// One a scene entry, made by the restaurant's start.
    static UiTouch* ins;

    void init();

    void onPointerDown(const Engine::PointerEvent& eventData);
    /// A drag measured from here, in canvas world space, starts from where the world stands now.
    void beginAt(Vec2 pressPosition);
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
    /// Set by the owner of the interface root, which shows it on every tap.
    UiClickAnim* clickAnim = nullptr;
};

} // namespace GameSim
