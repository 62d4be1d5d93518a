// The merge board's input and its rules of play: picking an item up, dropping it to move, merge or push aside, and
// tapping a selected emitter. One full-screen layer takes every touch; the items themselves take none.
#pragma once

#include "Engine/Engine.h"
#include "GameMerge/board/Map.h"

namespace GameMerge {

/// The marker on the selected cell, which the next tap compares with.
class SelectFlag {
public:
    void show(Cell& cell);
    void hide();

    /// The board's child "Select".
    Engine::NodeRef root;
    /// None while hidden.
    Cell* cell = nullptr;
};

class UiTouch {
public:
    /// Kept for the process; `init` binds it to each new scene.
    static UiTouch& ins();

    /// Hooks the pointer on "Canvas/Ui/Touch" and starts the hint's wait.
    void init();

    /// From canvas world space into the board's.
    Engine::Vec2 convertMapPos(Engine::Vec2 screen) const;
    /// The item whose view stands nearest to the point, within 85 units; webbed items included.
    static EntityPtr hitEntityTest(Engine::Vec2 point);
    /// `eTarget` and `eOrig` go, and the item `idTarget` stands in `eTarget`'s cell. Returns it.
    static EntityPtr merge(const EntityPtr& eTarget, const EntityPtr& eOrig, const std::string& idTarget);
    /// `e1` takes `e2`'s cell, and `e2` the empty cell nearest to it, or `e1`'s own when the board has no other.
    static void exe1(const EntityPtr& e1, const EntityPtr& e2);
    static void entitySelectAnim(const EntityPtr& e);

    void onPointerDown(const Engine::PointerEvent& e);
    void onPointerUp(const Engine::PointerEvent& e);
    void onBeginDrag(const Engine::PointerEvent& e);
    void onDrag(const Engine::PointerEvent& e);
    void onEndDrag(const Engine::PointerEvent& e);

    SelectFlag selectFlag;
    /// "Canvas/World/Map", whose space the cells' centres are in.
    Engine::NodeRef rt;
    /// The last pointer position, in the board's space.
    Engine::Vec2 pos{0};
    /// Picked up at the last pointer down.
    EntityPtr eSelected;
    /// A drag began since the last pointer down.
    bool drag = false;

private:
    /// The dragged item goes back to its own cell, and the marker with it.
    void springBack();
    /// After a drop that changed the board: the marker and the panel show the result, and the board is saved.
    void finish();
    void emitFrom(const EntityPtr& e);
};

} // namespace GameMerge
