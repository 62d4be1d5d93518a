// The world map's input: a vertical drag rides the camera along the path, stopping where the finger leaves it; a tap
// finds the level node or portal under the finger by a ray from the camera.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Pointer.h"

namespace Home {

class UiTouch {
public:
    /// The full-screen area that takes the map's touches.
    static constexpr const char* TouchNode = "Canvas/Touch";
    /// Path length per screen unit dragged: down moves the camera forward.
    static constexpr float LenPerUnit = 0.1f;
    /// A press that wandered further than this from where it began is no tap, in screen units.
    static constexpr float TapSlop = 100;
    /// The road between two level nodes: a drag ticks each time the camera rides this far.
    static constexpr float ScrollTickLength = 32;
    /// String keys of the forward portal's two refusals.
    static constexpr const char* SectionNotDone = "Ui#Home_SectionNotDone";
    static constexpr const char* NoMoreSections = "Ui#Home_NoMoreSections";

    static UiTouch& ins();

    /// Hooks the drag and the pointer on "Canvas/Touch".
    void init();
    void onBeginDrag(const Engine::PointerEvent& e);
    void onDrag(const Engine::PointerEvent& e);
    void onEndDrag(const Engine::PointerEvent& e);
    void onPointerUp(const Engine::PointerEvent& e);
    /// Whether the object is a portal's collider; a portal that goes nowhere yet says why.
    bool clickTransfer(const Engine::NodeRef& obj);
    /// Whether the object is a level node's collider; an unlocked node opens its pre-level popup.
    bool clickLevelNode(const Engine::NodeRef& obj);

    /// Where the drag began, in screen units, and the camera's length then.
    Engine::Vec2 pos{0};
    float len = 0;
    bool isDrag = false;
    /// Which stretch of `ScrollTickLength` the camera stood in at the last tick.
    int tickStretch = 0;
};

} // namespace Home
